// orvane-tool mail: send and list mail through the program's mail engine,
// so accounts can be tried and mail scripted without the window.
//   mail send --server HOST --port N --from ADDRESS --to ADDRESSES [options]
//   mail list --server HOST --port N --user NAME [options]
// The password is the first line of standard input (never an argument, which
// other users of the computer could read in the process list).
#include "ToolCommands.h"

#include "engines/mail/MailMessage.h"
#include "engines/mail/Pop3Client.h"
#include "engines/mail/SmtpClient.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <optional>

using namespace orvane::mail;
using orvane::tool::err;
using orvane::tool::out;
using orvane::tool::Text;

namespace {

// Every parsed value of one command line; when an option is not given, last stays 10 and timeout
// 30, port stays 0 (which parse refuses, so --port is required), and tlsPort stays 0, which tells
// connectionOptions to leave the client's own TLS ports alone.
struct Options {
    QString server, user, from, to, cc, subject, body, bodyFile, ca;
    QStringList attachments;
    int port = 0, last = 10, timeout = 30, tlsPort = 0;
    bool noLogin = false;
    bool allowPlainLogin = false;
};

// QT_TRANSLATE_NOOP only marks the text for translation; run translates it with Text::tr when
// printing, while registration stores it untranslated.
const char kUsage[] = QT_TRANSLATE_NOOP(
    "OrvaneTool",
    "mail send --server HOST --port N --from ADDRESS --to ADDRESSES [--cc ADDRESSES]\n"
    "            [--subject TEXT] [--body TEXT | --body-file FILE] [--attach FILE]...\n"
    "            [--user NAME | --no-login] [--ca FILE] [--tls-port N] [--timeout SECONDS]\n"
    "            [--allow-plain-login]\n"
    "                      send a message through an SMTP server (465: TLS at once;\n"
    "                      other ports: STARTTLS when the server offers it)\n"
    "  mail list --server HOST --port N --user NAME [--last N] [--ca FILE] [--tls-port N]\n"
    "            [--timeout SECONDS] [--allow-plain-login]\n"
    "                      the newest messages of a POP3 mailbox: number, date, sender,\n"
    "                      subject (995: TLS at once; other ports: STLS when offered)\n"
    "                      Passwords are read from the first line of standard input.\n"
    "                      --ca FILE trusts that CA beside the system's; --tls-port N\n"
    "                      treats port N as the TLS port instead of 465 or 995.\n"
    "                      A server that offers no TLS gets no password unless\n"
    "                      --allow-plain-login is given.");

// Stops at the first problem, sets error and returns nullopt; a repeated option overwrites the
// earlier value except --attach, which collects every file. Only the checks shared by send and
// list are made here; each of them checks its own required options.
std::optional<Options> parse(const QStringList &args, QString &error)
{
    Options o;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == "--no-login") {
            o.noLogin = true;
            continue;
        }
        if (a == "--allow-plain-login") {
            o.allowPlainLogin = true;
            continue;
        }
        // Anything outside this list and the two flags above is an unknown option, including a
        // plain word with no leading dashes.
        static const QStringList withValue = {"--server", "--port", "--user", "--from", "--to",
                                              "--cc",     "--subject", "--body", "--body-file", "--attach",
                                              "--ca",     "--last",  "--timeout", "--tls-port"};
        if (!withValue.contains(a)) {
            error = Text::tr("unknown option %1").arg(a);
            return std::nullopt;
        }
        // A value option given as the last argument has nothing left to take.
        if (i + 1 >= args.size()) {
            error = Text::tr("%1 needs a value").arg(a);
            return std::nullopt;
        }
        // The pre-increment consumes the value so the loop does not read it as an option; the
        // value is taken as it is, so "--subject --cc" makes "--cc" the subject.
        const QString v = args[++i];
        // Only the toInt branches can clear ok; for example "--port abc" gives 0 with ok false and
        // is reported as needing a number.
        bool ok = true;
        if (a == "--server")
            o.server = v;
        else if (a == "--port")
            o.port = v.toInt(&ok);
        else if (a == "--user")
            o.user = v;
        else if (a == "--from")
            o.from = v;
        else if (a == "--to")
            o.to = v;
        else if (a == "--cc")
            o.cc = v;
        else if (a == "--subject")
            o.subject = v;
        else if (a == "--body")
            o.body = v;
        else if (a == "--body-file")
            o.bodyFile = v;
        else if (a == "--attach")
            o.attachments << v;
        else if (a == "--ca")
            o.ca = v;
        else if (a == "--last")
            o.last = v.toInt(&ok);
        else if (a == "--timeout")
            o.timeout = v.toInt(&ok);
        else if (a == "--tls-port")
            o.tlsPort = v.toInt(&ok);
        else {
            error = Text::tr("unknown option %1").arg(a);
            return std::nullopt;
        }
        if (!ok) {
            error = Text::tr("%1 needs a number, not '%2'").arg(a, v);
            return std::nullopt;
        }
    }
    // For example --port 70000 or a missing --port (still 0) both fail here.
    if (o.server.isEmpty() || o.port <= 0 || o.port > 65535) {
        error = Text::tr("--server and --port (1 to 65535) are needed");
        return std::nullopt;
    }
    // --last 0 passes and makes list print the count but no messages; --timeout 0 is refused
    // because it would give zero-millisecond timeouts.
    if (o.timeout <= 0 || o.last < 0) {
        error = Text::tr("--timeout must be positive and --last not negative");
        return std::nullopt;
    }
    return o;
}

// The one --timeout in seconds becomes both the connect and the read timeout in milliseconds, so
// 30 gives 30000. A CA file from which no certificate is read throws MailError, which run turns
// into exit status 1.
ConnectionOptions connectionOptions(const Options &o)
{
    ConnectionOptions c;
    c.connectTimeoutMs = o.timeout * 1000;
    c.readTimeoutMs = o.timeout * 1000;
    if (!o.ca.isEmpty()) {
        c.extraCaCertificates = certificatesFromPem(o.ca);
        if (c.extraCaCertificates.isEmpty())
            throw MailError(MailErrorKind::Certificate, Text::tr("No certificate could be read from %1.").arg(o.ca));
    }
    // One --tls-port sets both the POP3 and the SMTP TLS port, since a single command uses only
    // one of the two protocols.
    if (o.tlsPort > 0) {
        c.pop3TlsPort = quint16(o.tlsPort);
        c.smtpTlsPort = quint16(o.tlsPort);
    }
    return c;
}

// Reads only the first line, without its line ending, so a password piped with a trailing newline
// loses that newline and anything after it is ignored.
QString passwordFromStdin()
{
    QTextStream in(stdin);
    return in.readLine();
}

// Returns 2 when --from or --to is missing and 1 when the body file cannot be opened; a MailError
// from building or sending is left for run to catch.
int send(const Options &o)
{
    if (o.from.isEmpty() || o.to.isEmpty()) {
        err(Text::tr("mail send: --from and --to are needed"));
        return 2;
    }
    MailMessage m;
    m.from = o.from;
    // Replies go to the sender; there is no option for a different reply address.
    m.replyTo = o.from;
    m.recipients = o.to;
    m.cc = o.cc;
    m.subject = o.subject;
    QString body = o.body;
    // --body-file replaces --body when both are given, and its bytes are read as UTF-8.
    if (!o.bodyFile.isEmpty()) {
        QFile f(o.bodyFile);
        if (!f.open(QIODevice::ReadOnly)) {
            err(Text::tr("mail send: cannot read %1: %2").arg(o.bodyFile, f.errorString()));
            return 1;
        }
        body = QString::fromUtf8(f.readAll());
    }
    m.body = SplitLines(body);
    for (const QString &path : o.attachments)
        m.parts.push_back(MailPart::fileAttachment(path));

    SmtpAccount account;
    account.host = o.server;
    account.port = quint16(o.port);
    account.user = o.user;
    // With --no-login no authentication is asked for and standard input is never read, so the
    // password stays empty.
    account.auth = o.noLogin ? SmtpAuth::None : SmtpAuth::Login;
    account.allowPlainLogin = o.allowPlainLogin;
    if (!o.noLogin)
        account.password = passwordFromStdin();
    // The envelope goes to every To and Cc address; the count printed below is the size of this
    // combined list.
    const QStringList recipients = recipientAddresses(o.to) + recipientAddresses(o.cc);
    const QByteArray raw = BuildMessage(m);
    SmtpClient smtp(connectionOptions(o));
    // The envelope sender is the first address found in --from, or the --from text as given when
    // no address is found in it.
    const SmtpReport report = smtp.send(account, recipientAddresses(o.from).value(0, o.from), recipients, raw);
    out(Text::tr("Sent %1 bytes to %2 recipient(s) %3%4: %5")
            .arg(QString::number(raw.size()), QString::number(recipients.size()),
                 report.encrypted ? Text::tr("over TLS") : Text::tr("without TLS"),
                 report.authMechanism.isEmpty() ? QString() : Text::tr(", login %1").arg(report.authMechanism),
                 report.finalAnswer));
    return 0;
}

// Returns 2 without --user; the password is read from standard input while the connection
// arguments are built.
int list(const Options &o)
{
    if (o.user.isEmpty()) {
        err(Text::tr("mail list: --user is needed"));
        return 2;
    }
    Pop3Client pop(connectionOptions(o));
    // The account fields in order: host, port, user, password and whether a server without TLS may
    // still get the password.
    pop.connect({o.server, quint16(o.port), o.user, passwordFromStdin(), o.allowPlainLogin});
    const int count = pop.CheckMessages();
    out(Text::tr("%1 message(s)%2").arg(count).arg(pop.encrypted() ? Text::tr(" (TLS)") : Text::tr(" (no TLS)")));
    // Only the newest --last messages are read, header only: with 25 messages and --last 10, n
    // runs from 16 to 25; with 3 messages qMax keeps the start at 1, and with 0 messages the loop
    // does not run.
    for (int n = qMax(1, count - o.last + 1); n <= count; ++n) {
        const MailMessage h = ParseMessage(pop.RetrieveHeader(n));
        out(QStringLiteral("%1\t%2\t%3\t%4").arg(n).arg(MailDateText(h.date), h.from, h.subject));
    }
    pop.disconnect();
    return 0;
}

// The sub-command is checked before parsing, so a bad option prints both the reason and the usage;
// either way the status is 2, and a MailError from send or list gives 1.
int run(const QStringList &args)
{
    if (args.isEmpty() || (args[0] != "send" && args[0] != "list")) {
        err(Text::tr("usage: orvane-tool %1").arg(Text::tr(kUsage)));
        return 2;
    }
    QString error;
    const std::optional<Options> o = parse(args.mid(1), error);
    if (!o) {
        err(Text::tr("mail %1: %2").arg(args[0], error));
        err(Text::tr("usage: orvane-tool %1").arg(Text::tr(kUsage)));
        return 2;
    }
    try {
        // Only MailError is caught here; any other exception leaves run.
        return args[0] == "send" ? send(*o) : list(*o);
    } catch (const MailError &e) {
        err(Text::tr("mail %1: %2").arg(args[0], e.message()));
        return 1;
    }
}

// The initializer runs registerCommand during static initialization, before main; the bool exists
// only to make that call happen, and the usage text is handed over untranslated.
const bool registered =
    orvane::tool::registerCommand({QStringLiteral("mail"), QString::fromLatin1(kUsage), &run});

} // namespace
