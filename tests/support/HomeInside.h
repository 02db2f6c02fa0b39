#pragma once
// HOME (and with it the desktop's trash, XDG_DATA_HOME/Trash) inside a
// test's own folder while the object lives; the earlier values come back
// when it goes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class HomeInside {
public:
    explicit HomeInside(const QString &home)
        : m_home(home), m_oldHome(qgetenv("HOME")), m_oldData(qgetenv("XDG_DATA_HOME")),
          m_hadData(qEnvironmentVariableIsSet("XDG_DATA_HOME"))
    {
        QDir().mkpath(dataFolder());
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
    }
    ~HomeInside()
    {
        qputenv("HOME", m_oldHome);
        if (m_hadData)
            qputenv("XDG_DATA_HOME", m_oldData);
        else
            qunsetenv("XDG_DATA_HOME");
    }
    HomeInside(const HomeInside &) = delete;
    HomeInside &operator=(const HomeInside &) = delete;

    QString dataFolder() const { return QDir(m_home).filePath(".local/share"); }
    QString trash() const { return QDir(dataFolder()).filePath("Trash"); }

private:
    QString m_home;
    QByteArray m_oldHome, m_oldData;
    bool m_hadData;
};
