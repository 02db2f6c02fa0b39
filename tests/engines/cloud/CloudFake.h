#pragma once
// The fake cloud services (cloud_fake.py) for the tests: started on
// 127.0.0.1 with three pictures of its own, the clients' settings pointing
// at it, and the browser's part of a sign-in (following the sign-in page's
// redirect to the program's loopback listener).
#include "ScriptServer.h"

#include "engines/cloud/CloudCommon.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <memory>

namespace orvane::cloud::test {

enum class Service { Dropbox, Google, Flickr, Facebook };

class CloudFake {
public:
    explicit CloudFake(bool tls = false);
    bool running() const { return m_server && m_server->running(); }
    QString base() const; // http(s)://127.0.0.1:port
    // The service's settings at the fake: keys, addresses, a free callback
    // port, short time-outs, a token file in tokenDir.
    CloudConfig config(Service service, const QString &tokenDir) const;
    // Makes the next count requests to path fail as kind ("429", "500", "cut", "expire").
    void fault(const QString &path, const QString &kind, int count = 1) const;
    QJsonObject state() const;
    int stat(const QString &name) const;
    QByteArray picture(const QString &name) const; // the bytes the fake serves for a seeded picture

private:
    QTemporaryDir m_pictures;
    std::unique_ptr<net::test::ScriptServer> m_server;
};

// The browser: opens the address and follows redirects (to the loopback
// listener, which answers with its page). True when it got a page.
bool browse(const QUrl &address);

} // namespace orvane::cloud::test
