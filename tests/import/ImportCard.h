#pragma once
// A memory card laid out as a camera's, with real photographs of distinct
// content on three days, for the import window's tests.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utime.h>

namespace orvane::testing {

struct ImportCard {
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    // Photos per day: 2 on May 3rd, 3 on May 4th (one with its RAW), 1 on May 5th.
    ImportCard()
    {
        const char *names[] = {"PastelHills", "DarkestHour", "summer_1am", "Elarun", "SafeLanding", "ColdRipple"};
        const int days[] = {3, 3, 4, 4, 4, 5};
        for (int k = 0; k < 6; ++k) {
            const QString from = QStringLiteral("/usr/share/wallpapers/%1/contents/screenshot.jpg").arg(QLatin1String(names[k]));
            put(QStringLiteral("DCIM/100CANON/IMG_%1.JPG").arg(k + 1, 4, 10, QChar(u'0')), from,
                QDateTime(QDate(2026, 5, days[k]), QTime(10 + k, 0)));
        }
        QFile raw(root() + "/DCIM/100CANON/IMG_0004.CR2");
        raw.open(QIODevice::WriteOnly);
        raw.write(QByteArray(90000, 'R'));
        raw.close();
        stamp(raw.fileName(), QDateTime(QDate(2026, 5, 4), QTime(13, 0)));
    }
    void put(const QString &relative, const QString &from, const QDateTime &time)
    {
        const QString path = root() + u'/' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(from, path);
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        stamp(path, time);
    }
    static void stamp(const QString &path, const QDateTime &time)
    {
        utimbuf times{time_t(time.toSecsSinceEpoch()), time_t(time.toSecsSinceEpoch())};
        utime(QFile::encodeName(path).constData(), &times);
    }
};

} // namespace orvane::testing
