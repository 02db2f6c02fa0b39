// The Slide Show tab's time and transition lists: the catalogue's
// transitions, the time list showing the selected picture's stored time
// (also one the list does not offer), and a time or transition picked for
// the pictures selected in the tree.
#include "slideshow/SlideShowArea.h"

#include "organizer/OrganizerTreeModel.h"
#include "engines/filters/FilterEngine.h"
#include "slideshow/ShowVideoPanel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QTreeView>

using namespace orvane::slideshow;
using orvane::organizer::OrganizerNode;

// The list is cleared first so that a repeated fill does not duplicate the items. When the
// catalogue has no transitions, no row is current and chosenTransition returns an empty name.
void SlideShowArea::FillTransitionList()
{
    ListBox4->clear();
    for (const QString &name : orvane::filters::filtersInCategory("Transition")) {
        auto *item = new QListWidgetItem(transitionCaption(name), ListBox4);
        item->setData(Qt::UserRole, name);
    }
    if (ListBox4->count() > 0)
        ListBox4->setCurrentRow(0);
}

QString SlideShowArea::transitionCaption(const QString &name)
{
    // The filter catalogue's names are identifiers (the show's table stores
    // them); the catalogue gives their names in the user's language.
    if (name.trimmed().isEmpty())
        return name;
    return orvane::filters::shownFilterName(name);
}

QString SlideShowArea::chosenTransition() const
{
    const QListWidgetItem *item = ListBox4->currentItem();
    return item ? item->data(Qt::UserRole).toString().trimmed() : QString();
}

QListWidgetItem *SlideShowArea::transitionItem(const QString &name) const
{
    // This compares the stored name exactly as given, while chosenTransition trims the name it
    // returns.
    for (int i = 0; i < ListBox4->count(); ++i)
        if (ListBox4->item(i)->data(Qt::UserRole).toString() == name)
            return ListBox4->item(i);
    return nullptr;
}

// Returns nothing when no node is selected. selectedIndexes gives one index per selected column,
// so a picture's id is kept only once. Header nodes and nodes whose kind is not 0 are skipped.
QList<int> SlideShowArea::selectedPictureIds() const
{
    QList<int> ids;
    if (!selectedNode().isValid())
        return ids;
    for (const QModelIndex &index : TreeView2->selectionModel()->selectedIndexes()) {
        const OrganizerNode *node = TreeModel->node(index);
        if (node && !node->header && node->kind == 0 && !ids.contains(node->id))
            ids << node->id;
    }
    return ids;
}

void SlideShowArea::ListBox4Click()
{
    // Origin marks the model's changes made during this function as this tab's own (ownChange), so
    // the tab does not react to them again.
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    const QList<int> ids = selectedPictureIds();
    if (ids.isEmpty() || !ListBox4->currentItem())
        return;
    const QString effect = chosenTransition();
    for (int id : ids)
        M.shows.setEffect(id, effect);
}

void SlideShowArea::CMBTIMEClick()
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    const QList<int> ids = selectedPictureIds();
    if (ids.isEmpty())
        return;
    qint64 exactMs = -1;
    const QString time = chosenTimeText(&exactMs);
    // An item whose milliseconds are not whole seconds (an added 4350) is written exactly with
    // setTimesMs. Any other choice is written as time text.
    if (exactMs >= 0) {
        QList<QPair<int, qint64>> times;
        for (int id : ids)
            times.append({id, exactMs});
        M.shows.setTimesMs(times);
    } else {
        QList<QPair<int, QString>> times;
        for (int id : ids)
            times.append({id, time});
        M.shows.setTimes(times);
    }
    // Records the shown text as the pictures' time, so Save keeps it.
    m_timeShown = CMBTIME->currentText(); // the pictures' time now
    VideoPanel->refreshLength();
}

void SlideShowArea::showTimeInList(const ShowFile &picture)
{
    constexpr int kAddedRole = Qt::UserRole + 1;
    // Items added for earlier pictures go.
    for (int i = CMBTIME->count() - 1; i >= 0; --i)
        if (CMBTIME->itemData(i, kAddedRole).toBool())
            CMBTIME->removeItem(i);
    if (picture.exactMs < 0) {
        const int offered = CMBTIME->findText(tr("%1 Seconds").arg(picture.time));
        if (offered >= 0) {
            CMBTIME->setCurrentIndex(offered);
            m_timeShown = CMBTIME->currentText();
            return;
        }
        bool number = false;
        picture.time.trimmed().toInt(&number);
        if (!number)
            return; // a time text that is no number leaves the list as it was
    }
    const qint64 ms = picture.displayMs();
    int at = 0;
    // The loop walks past items with smaller milliseconds and stops at the blank item, whose data
    // is invalid. For example, 4350 ms stops at index 2 (5000) and is inserted between 4 and 5
    // seconds, while 177000 ms passes all 20 items and lands just before the blank.
    while (at < CMBTIME->count() && CMBTIME->itemData(at).isValid() && CMBTIME->itemData(at).toLongLong() < ms)
        ++at;
    CMBTIME->insertItem(at, tr("%1 Seconds").arg(timeLabel(ms)), ms);
    CMBTIME->setItemData(at, true, kAddedRole);
    CMBTIME->setCurrentIndex(at);
    m_timeShown = CMBTIME->currentText();
}

// Returns -1 in exactMs for whole seconds: 5000 gives time text only, while 4350 sets exactMs to
// 4350. The blank item falls back to converting its text.
QString SlideShowArea::chosenTimeText(qint64 *exactMs) const
{
    *exactMs = -1;
    const QVariant ms = CMBTIME->currentData();
    if (ms.isValid() && ms.toLongLong() % 1000 != 0) {
        *exactMs = ms.toLongLong();
        return timeTextOfMs(*exactMs);
    }
    if (ms.isValid())
        return timeTextOfMs(ms.toLongLong());
    return timeText(CMBTIME->currentText());
}

void SlideShowArea::syncTimeList()
{
    // If several entries share the path, each is shown in turn and the last one stays selected.
    if (!SAVESSPICT_FLG || CURRENT_SSPICTURE.isEmpty())
        return;
    for (const ShowFile &f : M.shows.picturesOf(W.CURRENT_SLIDESHOW))
        if (f.path == CURRENT_SSPICTURE)
            showTimeInList(f);
}
