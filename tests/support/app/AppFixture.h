#pragma once
// A fixture for window tests: a fresh temporary root folder as the current
// directory, scripted services installed, and the program's real windows
// created offscreen (CreateWindows) on demand.
#include "QtPrinters.h"
#include "app/ScriptedServices.h"
#include "app/Startup.h"
#include "core/TOrvane1.h"
// The main window's tab areas, which tests reach as Orvane1->Editor, ...
// A tab is built when first shown (showTab) or when its area is used
// through Orvane1->Thumbs, Orvane1->Editor, ... (as a door into it does);
// X.unbuilt() reaches an area without building it.
#include "browse/ThumbsArea.h"
#include "edit/EditArea.h"
#include "organizer/MediaArea.h"
#include "organizer/OrganizeArea.h"
#include "batch/BatchArea.h"
#include "mail/MailArea.h"
#include "slideshow/SlideShowArea.h"
#include "models/Models.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>
#include <memory>

namespace orvane::testing {

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the start-up windows with the given command line (the program
    // name first), as the program's main block does. showMain() then shows
    // the main window, which runs its show handler.
    void createWindows(const QStringList &arguments = {"orvane"});
    void showMain();
    // Shows a main tab as a click on it does (building it on its first show).
    void showTab(MainTab tab);
    // Closes and destroys the windows (the main window's close handler runs).
    void closeWindows();

    // The models and doors the windows share (the albums, the editor door...).
    models::Models &models() const { return *m_windows.models; }

    QString root() const { return m_root->path(); }
    // The user's home folder of the test (HOME, with XDG_CONFIG_HOME in it):
    // fresh and empty, so the user's own folders never take part.
    QString home() const { return m_home->path(); }
    QString rootFile(const QString &relative) const { return QDir(root()).filePath(relative); }

    std::shared_ptr<ScriptedDialogs> dialogs;
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<FixedRandom> random;
    std::shared_ptr<RecordingShell> shell;

private:
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<QTemporaryDir> m_home;
    QString m_previousDir;
    QByteArray m_previousHome, m_previousConfig;
    Windows m_windows;
};

// The program's window of class T that exists now (shown or hidden), or
// nullptr: the windows are owned by whoever made them (the start-up, an area,
// the main window), and a test finds them as the user would, among the
// application's windows.
template <class T>
T *findWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(w))
            return window;
    return nullptr;
}

// A control of the main window by its design name: its toolbar and the
// toolbar's buttons, the tabs, the status bar and what it holds, the clock's
// timer. The window keeps them to itself (the areas ask it through methods);
// a test reads them as the user sees them.
template <class T = QToolButton>
T *mainControl(const char *name)
{
    if (!Orvane1)
        return nullptr;
    const QString wanted = QString::fromLatin1(name);
    if (auto *control = Orvane1->findChild<T *>(wanted, Qt::FindDirectChildrenOnly))
        return control;
    for (const char *bar : {"ToolBar1", "StatusBar1"})
        if (auto *holder = Orvane1->findChild<QWidget *>(QString::fromLatin1(bar), Qt::FindDirectChildrenOnly))
            if (auto *control = holder->findChild<T *>(wanted))
                return control;
    return nullptr;
}

// Writes a small picture file (format by extension) and returns its path.
QString writePicture(const QString &path, int width = 40, int height = 30, QRgb colour = 0xFF3366CC);

} // namespace orvane::testing
