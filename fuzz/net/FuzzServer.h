#pragma once
// A server in the fuzzer's own process, on 127.0.0.1: every connection gets
// the bytes of the current input as the whole answer, then the connection
// is closed. The fuzzers run in a network namespace of their own (run.sh),
// so no address an answer names is ever reached but loopback.
#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

class FuzzServer {
public:
    FuzzServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                socket->write(answer);
                socket->disconnectFromHost();
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QByteArray answer;

private:
    QTcpServer m_server;
};
