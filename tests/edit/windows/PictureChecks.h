#pragma once
// Small checks the Edit tab's window tests share: colours that match within
// a tolerance (drawing is antialiased, JPEG is lossy) and a file's digest.
#include <QCryptographicHash>
#include <QFile>
#include <QRgb>

namespace orvane::testing {

inline bool near(QRgb a, QRgb b, int tolerance = 24)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance &&
           qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

inline QByteArray digestOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace orvane::testing
