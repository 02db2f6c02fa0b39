#pragma once
// The MultiMedia tab's window tests: the real main window with organizer
// lists made as the store keeps them, and the tab's tree nodes by name.
#include "TabMedia.h"
#include "app/AppFixture.h"

#include "core/TOrvane1.h"
#include "organizer/OrganizerTreeModel.h"

#include <QTimer>
#include <QTreeView>

namespace orvane::testing {

class MediaTabFixture : public AppFixture {
protected:
    MediaArea &tab() { return *Orvane1->Media; }

    // The windows shown; the test ticks the list timer itself.
    void start()
    {
        createWindows();
        Orvane1->QKSTRTNO_FLG = true;
        showMain();
        Orvane1->Media->Timer2->stop();
    }
    // A list (" V", " M" or " A") with entries, as the organizer stores them.
    void makeList(const QString &code, const QString &name, const QStringList &files)
    {
        auto &store = models().albums;
        organizer::RecordDetails d;
        d.recordType = code;
        d.name = name;
        d.description = name + " description";
        d.lastUpdated = "20261213101112";
        store.saveRecord(name, d);
        for (const QString &f : files)
            store.addEntry(organizer::entryCodeFor(code), f, name, QString(), QString(), QString(), "20261213101112");
    }
    // The media tree's list of that name.
    QModelIndex listNode(const QString &name)
    {
        for (int r = 0; r < tab().MediaModel->rowCount(); ++r) {
            const QModelIndex i = tab().MediaModel->index(r, 0);
            if (i.data(OrganizerTreeModel::KeyRole) == name)
                return i;
        }
        return {};
    }
    // A click on a node of the media tree.
    void select(const QModelIndex &index)
    {
        tab().TreeView3->setCurrentIndex(index);
        tab().TreeView3Click(index);
    }
};

} // namespace orvane::testing
