"""Serving for the tests' HTTP servers on loopback: TLS when asked, an end
when the test that started the server is gone, and 'ready' once listening."""
import os
import ssl
import threading
import time


def serve(server, certificate=None, key=None):
    """Serves forever; with a certificate and key, over TLS."""
    if certificate:
        ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        ctx.load_cert_chain(certificate, key)
        server.socket = ctx.wrap_socket(server.socket, server_side=True)
    parent = os.getppid()

    def watch_parent():
        # A crashed test leaves no server behind.
        while os.getppid() == parent:
            time.sleep(0.5)
        os._exit(0)

    threading.Thread(target=watch_parent, daemon=True).start()
    print('ready', flush=True)
    server.serve_forever()
