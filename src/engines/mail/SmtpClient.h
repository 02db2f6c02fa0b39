#pragma once
// An SMTP client (RFC 5321) for sending one message: EHLO (HELO for old
// servers), STARTTLS when offered on a port other than 465 (RFC 3207),
// AUTH PLAIN or LOGIN as the server offers them, MAIL, RCPT, DATA, QUIT.
// Port 465 is implicit TLS. A server that offers TLS never gets the password
// in clear; one that offers none gets it only when the account allows a
// login in clear (a refused login ends the send before MAIL FROM).
#include "engines/mail/MailConnection.h"
#include "engines/mail/Pop3Client.h"

#include <QStringList>

namespace orvane::mail {

enum class SmtpAuth {
    None,  // no login
    Login, // user name and password (AUTH PLAIN or LOGIN, as offered)
};

struct SmtpAccount : ServerAccount {
    SmtpAuth auth = SmtpAuth::Login;
    QString heloName = QStringLiteral("localhost");
};

// What a finished send did, for tests and the tool.
struct SmtpReport {
    bool encrypted = false;   // the message went over TLS
    QString authMechanism;    // "PLAIN", "LOGIN" or empty
    QString finalAnswer;      // the server's answer to the message
};

class SmtpClient {
public:
    explicit SmtpClient(ConnectionOptions options = {}, MailLimits limits = {});

    // Sends message (a complete RFC 5322 message; bare LF line ends are
    // turned into CRLF) from `from` to every recipient address. Throws
    // MailError; the connection is closed in every case.
    SmtpReport send(const SmtpAccount &account, const QString &from, const QStringList &recipients,
                    const QByteArray &message, const TransferProgress &progress = {});

private:
    struct Reply {
        int code = 0;
        QList<QByteArray> lines;
    };
    Reply reply();
    Reply command(const QByteArray &line);
    Reply expect(const QByteArray &line, int wantedClass, const QString &what);
    QList<QByteArray> hello(const QString &name);
    QString authenticate(const SmtpAccount &account, const QList<QByteArray> &extensions);
    void sendData(const QByteArray &message, const TransferProgress &progress);

    MailConnection m_connection;
    MailLimits m_limits;
    quint16 m_tlsPort;
};

// The addresses of a recipient text as users type it ("a@x; Bea <b@y>, c@z"):
// each entry's address in angle brackets, or the entry itself. Throws
// MailError for an entry that is no address.
QStringList recipientAddresses(const QString &text);

} // namespace orvane::mail
