#pragma once
// A POP3 client (RFC 1939): USER/PASS, STAT, LIST, TOP, RETR, DELE, NOOP,
// QUIT. Port 995 is implicit TLS. On any other port the client asks for the
// server's capabilities and upgrades with STLS when offered (RFC 2595). A
// server that offers no TLS gets neither the user name nor the password
// unless the account allows a login in clear (allowPlainLogin).
//
// Deletions are made by the server when the session ends with QUIT
// (disconnect()); a session that breaks off keeps every message.
#include "engines/mail/MailConnection.h"

#include <functional>

namespace orvane::mail {

struct ServerAccount {
    QString host;
    quint16 port = 0;
    QString user;
    QString password;
    // Log in also where the connection stays unencrypted (the server offers
    // no TLS). Off: such a login is refused before anything is sent.
    bool allowPlainLogin = false;
};

// The sentence for a login refused because the server offers no TLS.
QString InsecureLoginRefusal(const QString &server, const QString &command);

// Called while a long answer arrives: bytes so far and the expected total
// (0 when unknown).
using TransferProgress = std::function<void(qint64 done, qint64 total)>;

class Pop3Client {
public:
    explicit Pop3Client(ConnectionOptions options = {}, MailLimits limits = {});

    // Connects and logs in. Throws MailError (Login when the server refuses
    // the user or password).
    void connect(const ServerAccount &account);
    bool connected() const { return m_connection.isOpen(); }
    bool encrypted() const { return m_connection.encrypted(); }

    // STAT: the number of messages in the mailbox.
    int CheckMessages();
    // LIST n: the size of message n in bytes.
    qint64 MessageSize(int n);
    // TOP n 0: the header of message n (its lines up to the blank line).
    QByteArray RetrieveHeader(int n);
    // RETR n: the whole message, unstuffed, lines joined by CRLF. Refuses a
    // message over the size limit before reading it.
    QByteArray Retrieve(int n, const TransferProgress &progress = {});
    // UIDL: the unique id of every message, by number (index 0 is message 1;
    // an empty id for a number the server did not list). Throws MailError
    // (Refused) when the server has no UIDL.
    QList<QByteArray> UniqueIds();
    // Counts the sessions: a new number for every connect. Message numbers
    // are valid within the session they were read in only.
    int session() const { return m_session; }
    // DELE n: marks message n; the server removes it at the end of the session.
    void Delete(int n);
    void KeepAlive(); // NOOP
    // QUIT (the server then removes marked messages) and close. Never throws.
    void disconnect();
    // Closes without QUIT: marked messages stay.
    void abort() { m_connection.close(); }

    QString host() const { return m_connection.host(); }
    void setCancelCheck(std::function<bool()> cancelled) { m_connection.setCancelCheck(std::move(cancelled)); }

private:
    QByteArray command(const QByteArray &line, bool sensitive = false);
    QByteArray status();
    QByteArray readMultiline(qint64 limit, qint64 expected, const TransferProgress &progress);
    void checkNumber(int n) const;

    MailConnection m_connection;
    MailLimits m_limits;
    quint16 m_tlsPort;
    int m_session = 0;
};

} // namespace orvane::mail
