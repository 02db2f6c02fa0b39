// The current picture model: what each step of the Edit tab announces (one
// "changed" for many edits), and what the readers see after it.
#include "models/PictureModel.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>

using orvane::models::PictureModel;

namespace {

// The cases run in order on one model, each starting from the state the one before left. For
// example, "three edits" works on /p/a.jpg opened by the case before, and "put away again" finds
// it already closed.
TEST(PictureModelTest, EachStepOfTheEditorIsAnnouncedOnceAndReadBack)
{
    struct Case {
        const char *what;
        std::function<void(PictureModel &)> step;
        // Written as the lambdas below format them: changed carries 1 or 0, and opened carries the
        // path, which may be empty.
        QStringList signalsSeen; // in order
        bool open, changed;
        QString path;
    };
    const Case cases[] = {
        {"an edit before any picture (nothing to change)", [](PictureModel &m) { m.setChanged(); }, {}, false, false, ""},
        {"a file opened", [](PictureModel &m) { m.setOpened("/p/a.jpg"); }, {"opened /p/a.jpg"}, true, false,
         "/p/a.jpg"},
        {"three edits: one change",
         [](PictureModel &m) {
             m.setChanged();
             m.setChanged();
             m.setChanged();
         },
         {"changed 1"}, true, true, "/p/a.jpg"},
        {"saved under another name", [](PictureModel &m) { m.setSaved("/p/b.jpg"); }, {"saved /p/b.jpg"}, true, false,
         "/p/b.jpg"},
        {"an edit, then given up",
         [](PictureModel &m) {
             m.setChanged();
             m.setChanged(false);
         },
         {"changed 1", "changed 0"}, true, false, "/p/b.jpg"},
        {"a captured frame: no file, unsaved",
         [](PictureModel &m) {
             m.setChanged();
             // Opening with an empty path still counts as open and clears the changed flag, which
             // is why the next setChanged is announced again.
             m.setOpened(QString());
             m.setChanged();
         },
         {"changed 1", "opened ", "changed 1"}, true, true, ""},
        {"put away", [](PictureModel &m) { m.setClosed(); }, {"closed"}, false, false, ""},
        {"put away again (nothing to say)", [](PictureModel &m) { m.setClosed(); }, {}, false, false, ""},
    };
    PictureModel model;
    QStringList seen;
    QObject::connect(&model, &PictureModel::opened, [&](const QString &p) { seen << "opened " + p; });
    QObject::connect(&model, &PictureModel::changed, [&](bool c) { seen << QStringLiteral("changed %1").arg(int(c)); });
    QObject::connect(&model, &PictureModel::saved, [&](const QString &p) { seen << "saved " + p; });
    QObject::connect(&model, &PictureModel::closed, [&] { seen << "closed"; });
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so it compares only the signals its own step caused.
        seen.clear();
        c.step(model);
        EXPECT_EQ(seen, c.signalsSeen);
        EXPECT_EQ(model.isOpen(), c.open);
        EXPECT_EQ(model.isChanged(), c.changed);
        EXPECT_EQ(model.path(), c.path);
    }
}

} // namespace
