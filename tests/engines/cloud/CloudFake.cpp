/*
 * Runs the fake cloud services as a script server and gives tests what they need around it: a
 * config per service pointing at its routes, the bytes of a generated picture, and HTTP calls to
 * the fake's control routes that set faults and read its state and counters. Every control call
 * and browse trust the test CA, so they work whether the fake runs over plain HTTP or TLS. browse
 * fetches an address the way a browser following a link would, which is how tests drive authorize
 * and picker pages.
 */
#include "CloudFake.h"

#include "MailServers.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace orvane::cloud::test {

namespace {
// A gradient fills the image, so each picture encodes to distinct, non-trivial bytes.
QImage sample(int w, int h, QColor a, QColor b)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, w, h);
    g.setColorAt(0, a);
    g.setColorAt(1, b);
    p.fillRect(img.rect(), g);
    return img;
}
} // namespace

CloudFake::CloudFake(bool tls)
{
    sample(120, 80, QColor(30, 90, 200), QColor(200, 230, 255)).save(m_pictures.filePath("sea.jpg"));
    sample(90, 60, QColor(40, 120, 40), QColor(200, 220, 120)).save(m_pictures.filePath("hills.jpg"));
    sample(20, 20, QColor(220, 20, 20), QColor(250, 120, 120)).save(m_pictures.filePath("red.png"));
    // The pictures are saved before the server starts, since the script is handed their folder.
    m_server = std::make_unique<net::test::ScriptServer>("engines/cloud/cloud_fake.py", QStringList{m_pictures.path()}, tls);
}

QString CloudFake::base() const { return m_server->url().toString(); }

QByteArray CloudFake::picture(const QString &name) const
{
    QFile f(m_pictures.filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

CloudConfig CloudFake::config(Service service, const QString &tokenDir) const
{
    CloudConfig c;
    const QString b = base();
    c.http.timeoutMs = 3000;
    // The test CA lets clients verify the fake when it runs over TLS.
    c.http.extraCaCertificates = mail::test::testCa().caCertificates();
    // Each config gets a new free port for its sign-in listener.
    c.callbackPort = mail::test::freePort();
    switch (service) {
    case Service::Dropbox:
        c.key = "dbkey";
        c.authBase = QUrl(b + "/dropbox/oauth2/authorize");
        c.tokenBase = QUrl(b + "/dropbox/oauth2/token");
        c.apiBase = QUrl(b + "/dropbox/api/2/");
        c.contentBase = QUrl(b + "/dropbox/content/2/");
        c.tokenFile = tokenDir + "/dropbox.ini";
        break;
    case Service::Google:
        c.key = "gkey";
        c.secret = "gsecret";
        c.authBase = QUrl(b + "/google/oauth2/authorize");
        c.tokenBase = QUrl(b + "/google/oauth2/token");
        c.apiBase = QUrl(b + "/google/v1/");
        c.contentBase = QUrl(b + "/picker/v1/");
        c.tokenFile = tokenDir + "/picasa.ini";
        break;
    case Service::Flickr:
        c.key = "flkey";
        c.secret = "flsecret";
        c.authBase = QUrl(b + "/flickr/oauth/");
        // Flickr has no token base; its token steps go through authBase.
        c.apiBase = QUrl(b + "/flickr/rest");
        c.contentBase = QUrl(b + "/flickr/upload");
        c.tokenFile = tokenDir + "/flickr.ini";
        break;
    case Service::Facebook:
        c.key = "fbkey";
        c.secret = "fbsecret";
        c.authBase = QUrl(b + "/facebook/oauth/authorize");
        c.tokenBase = QUrl(b + "/facebook/v19.0/oauth/access_token");
        c.apiBase = QUrl(b + "/facebook/v19.0/");
        c.tokenFile = tokenDir + "/facebook.ini";
        break;
    }
    return c;
}

void CloudFake::fault(const QString &path, const QString &kind, int count) const
{
    net::Request r;
    r.method = "POST";
    r.url = QUrl(base() + "/_control/fault");
    // The request's answer is ignored, so a fault that was not set is noticed only by the test's
    // checks.
    r.body = QJsonDocument(QJsonObject{{"path", path}, {"kind", kind}, {"count", count}}).toJson();
    net::Options o;
    o.extraCaCertificates = mail::test::testCa().caCertificates();
    net::HttpClient(o).send(r);
}

QJsonObject CloudFake::state() const
{
    net::Options o;
    o.extraCaCertificates = mail::test::testCa().caCertificates();
    return JsonObject(net::HttpClient(o).get(QUrl(base() + "/_control/state")));
}

// A counter the fake has not recorded reads as 0.
int CloudFake::stat(const QString &name) const { return state().value("stats").toObject().value(name).toInt(); }

bool browse(const QUrl &address)
{
    net::Options o;
    o.extraCaCertificates = mail::test::testCa().caCertificates();
    o.timeoutMs = 5000;
    return net::HttpClient(o).get(address).ok();
}

} // namespace orvane::cloud::test
