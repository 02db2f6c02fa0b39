/*
 * Sets up each window test and puts everything back afterwards. SetUp makes a fresh temporary root
 * the current directory and points HOME and XDG_CONFIG_HOME at a fresh temporary home. It then
 * installs scripted dialogs, a fixed clock, fixed random values and a recording shell as the
 * program's services. createWindows builds the windows and registers a settle step that runs
 * before every screenshot. TearDown closes the windows, then restores the directory and the
 * environment.
 */
#include "app/AppFixture.h"

#include "app/Screenshots.h"
#include "core/TOrvane1.h"

#include <QApplication>
#include <QFile>
#include <QElapsedTimer>
#include <QImage>

namespace orvane::testing {

void AppFixture::SetUp()
{
    m_previousDir = QDir::currentPath();
    m_root = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_root->isValid());
    // From here on, relative paths the program writes land in the root, which is removed in
    // TearDown.
    ASSERT_TRUE(QDir::setCurrent(m_root->path()));
    m_home = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(m_home->isValid());
    m_previousHome = qgetenv("HOME");
    m_previousConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(m_home->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath(".config")));
    dialogs = std::make_shared<ScriptedDialogs>();
    clock = std::make_shared<FixedClock>();
    random = std::make_shared<FixedRandom>();
    shell = std::make_shared<RecordingShell>();
    Services s;
    s.dialogs = dialogs;
    s.clock = clock;
    s.random = random;
    s.shell = shell;
    installServices(s);
    qApp->setStyleSheet(QString());
}

void AppFixture::TearDown()
{
    // The windows close first, while HOME and the current directory still point at the test's
    // folders, so what their close handlers write stays there.
    closeWindows();
    QDir::setCurrent(m_previousDir);
    m_root.reset();
    qputenv("HOME", m_previousHome);
    // qgetenv gives a null array for a variable that was not set, so such a variable is removed
    // again rather than set to an empty value.
    if (m_previousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", m_previousConfig);
    m_home.reset();
}

void AppFixture::createWindows(const QStringList &arguments)
{
    m_windows = CreateWindows(arguments);
    // Shots wait for the picture library's indexing of the test's folders
    // (at most a few seconds), so its progress is never in one run's picture
    // and not in the next's.
    models::CatalogModel *catalog = &m_windows.models->catalog;
    // The settle step keeps a plain pointer into the windows' models, which stays valid only until
    // closeWindows replaces m_windows.
    setShotSettle([catalog] {
        QElapsedTimer waited;
        waited.start();
        // Waits until indexing ends or 10 s have passed, processing events in slices of up to 20
        // ms.
        while (catalog->indexing() && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    });
}

void AppFixture::showMain()
{
    Orvane1->resize(Orvane1->WINWIDTH, Orvane1->WINHEIGHT);
    Orvane1->show();
    QApplication::processEvents();
    // The start picture is read on a worker: the window is set once it is in.
    if (Orvane1->Editor)
        Orvane1->Editor->waitForStartPicture();
}

void AppFixture::showTab(MainTab tab)
{
    Orvane1->setActiveTab(tab);
    QApplication::processEvents();
}

void AppFixture::closeWindows()
{
    if (Orvane1 && Orvane1->isVisible())
        Orvane1->close();
    // The settle step is cleared before the windows and their models go, so no later shot calls it
    // with a pointer into destroyed models.
    setShotSettle({});
    m_windows = Windows();
}

QString writePicture(const QString &path, int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

} // namespace orvane::testing
