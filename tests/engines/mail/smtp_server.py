"""An SMTP server for the mail tests, on 127.0.0.1 only.

    smtp_server.py PORT OUTDIR MODE [CERT KEY]

MODE is "plain", "implicit" (TLS from the first byte) or "starttls" (TLS
offered and required before mail). Logins: user "user" with password
"secret" (AUTH PLAIN or LOGIN); plain mode allows them without TLS. Each
message is stored as OUTDIR/NNNN.eml (the bytes received) with
OUTDIR/NNNN.json (envelope, TLS, login).
"""
import json
import os
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class Handler:
    def __init__(self, out):
        self.out = out
        self.count = 0
        self.lock = threading.Lock()

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            base = os.path.join(self.out, "%04d" % self.count)
        info = {
            "from": envelope.mail_from,
            "rcpt": envelope.rcpt_tos,
            "tls": session.ssl is not None or server.transport.get_extra_info("ssl_object") is not None,
            "authenticated": bool(session.authenticated),
            "mechanism": getattr(session, "orvane_mechanism", ""),
        }
        with open(base + ".eml.tmp", "wb") as f:
            f.write(envelope.original_content)
        with open(base + ".json.tmp", "w") as f:
            json.dump(info, f)
        os.rename(base + ".eml.tmp", base + ".eml")
        os.rename(base + ".json.tmp", base + ".json")
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    session.orvane_mechanism = mechanism
    ok = isinstance(auth_data, LoginPassword) and auth_data.login == b"user" and auth_data.password == b"secret"
    return AuthResult(success=ok, handled=False)


def main():
    port, out, mode = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    kwargs = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_require_tls=(mode == "starttls"),
                  data_size_limit=64 * 1024 * 1024)
    if mode != "plain":
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(sys.argv[4], sys.argv[5])
        if mode == "implicit":
            kwargs["ssl_context"] = context
        else:
            kwargs["tls_context"] = context
            kwargs["require_starttls"] = True
    controller = Controller(Handler(out), **kwargs)
    controller.start()
    print("ready", flush=True)
    try:
        threading.Event().wait()
    finally:
        controller.stop()


if __name__ == "__main__":
    main()
