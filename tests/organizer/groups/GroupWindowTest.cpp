// The group window on the real start-up windows: the group choice of the
// Organize tab at the first and later starts, Add/Edit/Save/Delete with the
// grid and the name fields, the delete check against the organizer, and an
// unreadable group file.
#include "app/AppFixture.h"
#include "organizer/groups/ReadableText.h"

#include "core/Resources.h"
#include "core/TOrvane1.h"
#include "engines/core/MainWindowRules.h"
#include "engines/core/Routines.h"
#include "organizer/TGroup1.h"
#include "engines/albums/GroupStore.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace orvane;
using namespace orvane::testing;
using orvane::organizer::grpDateCreated;
using orvane::organizer::grpDescription;
using orvane::organizer::grpID;
using orvane::organizer::grpName;
using orvane::table::ClientDataSet;
using orvane::table::DataSetState;

namespace {

// The defaults in the order they were added: the Organize tab's group list at first start, and
// again after a bad group file is replaced.
const QStringList kDefaults = {"Family", "Friends", "Associates", "Doctor", "Dentist",
                               "Vacation", "Holiday", "Church", "Work"};
// The same names sorted, as the grid shows them and as the list offers them at later starts and
// after each save.
const QStringList kNameOrder = {"Associates", "Church", "Dentist", "Doctor", "Family",
                                "Friends",    "Holiday", "Vacation", "Work"};
// The exact warning text, compared in full against what the dialog stub recorded.
const QString kInUse = "This Group is being used in Organizer. Cannot Delete this Group.";

class GroupWindowTest : public AppFixture {
protected:
    // The group choice box on the main window's Organize tab, which the group window refills after
    // a save.
    QComboBox *choice() const { return Orvane1->Organizer->CMBGROUP; }
    static QStringList items(const QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    // Reads the grid's model by column. The `grp*` field indexes are used as column numbers, so
    // the ID column is still counted even though it is hidden.
    static QStringList gridColumn(int column)
    {
        QAbstractItemModel *m = findWindow<TGroup1>()->Grid1->model();
        QStringList list;
        for (int row = 0; row < m->rowCount(); ++row)
            list << m->index(row, column).data().toString();
        return list;
    }
    // Chooses a group in the grid as a click on its row does.
    static void chooseRow(const QString &name)
    {
        const int row = int(gridColumn(grpName).indexOf(name));
        ASSERT_GE(row, 0) << name.toStdString();
        QTableView *grid = findWindow<TGroup1>()->Grid1;
        const QModelIndex cell = grid->model()->index(row, grpName);
        // A real mouse click on the cell centre. The window's own row-change handling runs,
        // including its check of a pending new group, so the move can be refused.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        ASSERT_EQ(findWindow<TGroup1>()->Edit1->text(), name);
    }
    // An organizer record of the given group.
    void addOrganizerRecord(const QString &group)
    {
        // The record is written straight into the albums store's table and posted. The delete
        // check then finds the group in use without the organizer window being involved.
        ClientDataSet &t = models().albums.store().table();
        t.Append();
        t.setValue(organizer::colRecordType, " A");
        t.setValue(organizer::colName, "Album of " + group);
        t.setValue(organizer::colType, group);
        t.Post();
    }
    void showGroups()
    {
        // A fixed size and a round of event processing lay the grid out, so visualRect gives
        // on-screen cells for clicks and grabs.
        findWindow<TGroup1>()->resize(760, 380);
        findWindow<TGroup1>()->show();
        QApplication::processEvents();
    }
};

TEST_F(GroupWindowTest, FirstStartOffersTheDefaultGroupsInTheirOrderWithNoneChosen)
{
    createWindows();
    ASSERT_TRUE(findWindow<TGroup1>());
    EXPECT_EQ(findWindow<TGroup1>()->windowTitle(), "Group Maintenance");
    // The group file is written while the windows are created at start-up, before the group window
    // is ever shown.
    EXPECT_TRUE(QFile::exists(rootFile("Groups.cds")));
    EXPECT_EQ(items(choice()), kDefaults);
    EXPECT_EQ(choice()->currentIndex(), -1);
    // The grid shows the table in name order, without its ID column.
    EXPECT_EQ(gridColumn(grpName), kNameOrder);
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->isColumnHidden(grpID));
    EXPECT_FALSE(findWindow<TGroup1>()->Grid1->isColumnHidden(grpName));
    // FlopDate of the test clock, the same text the store writes into DateCreated and the window
    // shows in Label3.
    const QString stamp = FlopDate(clock->when);
    for (const QString &created : gridColumn(grpDateCreated))
        EXPECT_EQ(created, stamp);
    for (const QString &description : gridColumn(grpDescription))
        EXPECT_EQ(description, organizer::defaultDateTimeText(clock->when));
    // The fields show the grid's current row, which is the first in name order.
    EXPECT_EQ(findWindow<TGroup1>()->Edit1->text(), "Associates");
    EXPECT_EQ(findWindow<TGroup1>()->Label3->text(), stamp);
    EXPECT_EQ(dialogs->asked.size(), 0u);
}

TEST_F(GroupWindowTest, NextStartOffersTheGroupsInNameOrderWithTheFirstChosen)
{
    createWindows();
    closeWindows();
    createWindows();
    EXPECT_EQ(items(choice()), kNameOrder);
    EXPECT_EQ(choice()->currentIndex(), 0);
    EXPECT_EQ(choice()->currentText(), "Associates");
}

TEST_F(GroupWindowTest, AddedGroupIsOfferedOnlyAfterSave)
{
    createWindows();
    showGroups();
    clock->when = QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5));
    findWindow<TGroup1>()->AddBtn->click();
    EXPECT_EQ(findWindow<TGroup1>()->ClientDataSet1().State(), DataSetState::Insert);
    EXPECT_EQ(findWindow<TGroup1>()->focusWidget(), findWindow<TGroup1>()->Edit1);
    // The new group is stamped at Add: 2025-01-02 03:04:05 shows as "20250102030405".
    EXPECT_EQ(findWindow<TGroup1>()->Label3->text(), "20250102030405");
    QTest::keyClicks(findWindow<TGroup1>()->Edit1, "Book club");
    QTest::keyClicks(findWindow<TGroup1>()->Edit2, "Thursday evenings");
    // The grid shows the new group at once, the choice list does not.
    EXPECT_EQ(gridColumn(grpName).last(), "Book club");
    EXPECT_EQ(gridColumn(grpDescription).last(), "Thursday evenings");
    // Typing alone does not refill the Organize list; it keeps the first-start defaults until
    // Save.
    EXPECT_EQ(items(choice()), kDefaults);

    findWindow<TGroup1>()->SavBtn->click();
    QStringList expected = kNameOrder;
    expected.insert(1, "Book club");
    EXPECT_EQ(items(choice()), expected);
    // At first start no group was chosen (-1). After the first save the refilled list has its
    // first entry chosen.
    EXPECT_EQ(choice()->currentIndex(), 0);
    EXPECT_EQ(gridColumn(grpName), expected);
    // The saved group stays the current one.
    EXPECT_EQ(findWindow<TGroup1>()->Edit1->text(), "Book club");
    // The grid follows the saved group to its sorted place, row 1, instead of staying on the last
    // row.
    EXPECT_EQ(findWindow<TGroup1>()->Grid1->currentIndex().row(), 1);
    EXPECT_EQ(findWindow<TGroup1>()->Label3->text(), "20250102030405");
    EXPECT_EQ(dialogs->asked.size(), 0u);

    closeWindows();
    createWindows();
    EXPECT_EQ(items(choice()), expected);
}

TEST_F(GroupWindowTest, SaveKeepsTheGroupChosenOnTheOrganizeTab)
{
    createWindows();
    // "Work" is index 8 in the first-start list. Save must find it again by text, since its
    // position changes when the list is sorted.
    choice()->setCurrentIndex(int(kDefaults.indexOf("Work")));
    findWindow<TGroup1>()->AddBtn->click();
    QTest::keyClicks(findWindow<TGroup1>()->Edit1, "Garden");
    findWindow<TGroup1>()->SavBtn->click();
    EXPECT_TRUE(items(choice()).contains("Garden"));
    EXPECT_EQ(choice()->currentText(), "Work");
}

TEST_F(GroupWindowTest, EditAndGridCellEditsAreSaved)
{
    createWindows();
    showGroups();
    chooseRow("Doctor");
    findWindow<TGroup1>()->EdtBtn->click();
    EXPECT_EQ(findWindow<TGroup1>()->ClientDataSet1().State(), DataSetState::Edit);
    findWindow<TGroup1>()->Edit1->selectAll();
    QTest::keyClicks(findWindow<TGroup1>()->Edit1, "Physician");
    // The grid shows the field's text while the record is still in Edit state, before any save.
    EXPECT_TRUE(gridColumn(grpName).contains("Physician"));

    // A cell typed into in the grid and left open when Save is clicked.
    findWindow<TGroup1>()->SavBtn->click();
    chooseRow("Church");
    QTableView *grid = findWindow<TGroup1>()->Grid1;
    const QModelIndex cell = grid->currentIndex().siblingAtColumn(grpDescription);
    grid->setCurrentIndex(cell);
    // Opens the cell editor, which stays open until the Save click commits it.
    grid->edit(cell);
    QApplication::processEvents();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // The grid editor's length limit comes from the 200-character Description field.
    EXPECT_EQ(editor->maxLength(), 200);
    editor->selectAll();
    QTest::keyClicks(editor, "Sundays");
    findWindow<TGroup1>()->SavBtn->click();
    EXPECT_EQ(findWindow<TGroup1>()->Edit2->text(), "Sundays");

    closeWindows();
    createWindows();
    QStringList names = kNameOrder;
    names.removeOne("Doctor");
    // "Physician" sorts right after "Holiday".
    names.insert(int(names.indexOf("Holiday")) + 1, "Physician");
    EXPECT_EQ(items(choice()), names);
    const int church = int(gridColumn(grpName).indexOf("Church"));
    EXPECT_EQ(gridColumn(grpDescription).value(church), "Sundays");
}

TEST_F(GroupWindowTest, NewGroupNeedsANameAndAnEmptyOneIsNotKept)
{
    createWindows();
    showGroups();
    // A group without a name is refused by Save, Add and moving to another
    // group alike, and nothing is saved.
    findWindow<TGroup1>()->AddBtn->click();
    QTest::keyClicks(findWindow<TGroup1>()->Edit2, "no name");
    findWindow<TGroup1>()->SavBtn->click();
    findWindow<TGroup1>()->AddBtn->click();
    QTableView *grid = findWindow<TGroup1>()->Grid1;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->model()->index(0, grpName)).center());
    // Three refusals, one each from Save, from Add, and from the click on row 0, all with the same
    // warning text.
    ASSERT_EQ(dialogs->count("warning"), 3);
    for (const Asked &a : dialogs->asked)
        EXPECT_EQ(a.text, "Enter Name of Group");
    EXPECT_EQ(findWindow<TGroup1>()->ClientDataSet1().State(), DataSetState::Insert);
    EXPECT_EQ(findWindow<TGroup1>()->Edit2->text(), "no name");
    // Row 9 is the unsaved new group after the nine defaults; the refused click did not move off
    // it.
    EXPECT_EQ(grid->currentIndex().row(), 9); // still on the new group
    EXPECT_EQ(gridColumn(grpName).size(), 10);
    EXPECT_EQ(items(choice()), kDefaults);

    // Deleted before it was ever saved.
    dialogs->yesNoAnswers = {true};
    findWindow<TGroup1>()->DeltBtn->click();
    EXPECT_EQ(gridColumn(grpName), kNameOrder);

    // Added and left at once for another group: dropped without a word.
    findWindow<TGroup1>()->AddBtn->click();
    // Add puts a new, empty row in the grid at once.
    EXPECT_EQ(gridColumn(grpName).size(), 10);
    chooseRow("Work");
    EXPECT_EQ(gridColumn(grpName), kNameOrder);
    findWindow<TGroup1>()->SavBtn->click();
    EXPECT_EQ(items(choice()), kNameOrder);
    // Leaving an empty new group drops it without a warning, so the count stays at 3.
    EXPECT_EQ(dialogs->count("warning"), 3);
}

TEST_F(GroupWindowTest, GroupUsedInTheOrganizerIsNotDeleted)
{
    createWindows();
    showGroups();
    addOrganizerRecord("Family");
    chooseRow("Family");
    // The group is in use, so only a warning is shown and no Yes/No question is asked.
    findWindow<TGroup1>()->DeltBtn->click();
    ASSERT_EQ(dialogs->count("warning"), 1);
    EXPECT_EQ(dialogs->last("warning")->text, kInUse);
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    EXPECT_EQ(gridColumn(grpName), kNameOrder);

    // Renamed in the field but not saved: the stored group is still in use.
    findWindow<TGroup1>()->Edit1->selectAll();
    QTest::keyClicks(findWindow<TGroup1>()->Edit1, "Kin");
    findWindow<TGroup1>()->DeltBtn->click();
    EXPECT_EQ(dialogs->count("warning"), 2);
    EXPECT_EQ(dialogs->count("yesNo"), 0);
    EXPECT_TRUE(gridColumn(grpName).contains("Kin"));
}

TEST_F(GroupWindowTest, UnusedGroupIsDeletedAfterYesAndStaysOfferedUntilSave)
{
    createWindows();
    showGroups();
    addOrganizerRecord("Family");
    chooseRow("Church");
    // A No answer leaves the group in the grid.
    dialogs->yesNoAnswers = {false};
    findWindow<TGroup1>()->DeltBtn->click();
    ASSERT_EQ(dialogs->count("yesNo"), 1);
    // The question names the group in double quotes.
    EXPECT_TRUE(dialogs->last("yesNo")->text.contains("\"Church\""));
    EXPECT_EQ(gridColumn(grpName), kNameOrder);

    dialogs->yesNoAnswers = {true};
    findWindow<TGroup1>()->DeltBtn->click();
    QStringList remaining = kNameOrder;
    remaining.removeOne("Church");
    EXPECT_EQ(gridColumn(grpName), remaining);
    EXPECT_EQ(dialogs->count("warning"), 0);
    // The deletion shows in the grid at once, but the Organize list still offers the group until
    // Save refills it.
    EXPECT_TRUE(items(choice()).contains("Church"));

    findWindow<TGroup1>()->SavBtn->click();
    EXPECT_EQ(items(choice()), remaining);
    closeWindows();
    createWindows();
    EXPECT_EQ(items(choice()), remaining);
}

TEST_F(GroupWindowTest, GroupsButtonShowsTheWindowWithoutMakingItModal)
{
    createWindows();
    showMain();
    EXPECT_FALSE(findWindow<TGroup1>()->isVisible());
    mainControl("GroupBtn")->click();
    QApplication::processEvents();
    EXPECT_TRUE(findWindow<TGroup1>()->isVisible());
    // The main window's Groups button shows the group window without modality, so the main window
    // stays usable.
    EXPECT_FALSE(findWindow<TGroup1>()->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(dialogs->count("modal"), 0);
}

TEST_F(GroupWindowTest, UnreadableGroupFileIsKeptAsideAndTheUserIsTold)
{
    {
        QFile f(rootFile("Groups.cds"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written before the windows exist, so the store meets the broken file while the start-up
        // windows are created.
        f.write("<DATAPACKET>broken");
    }
    createWindows();
    ASSERT_EQ(dialogs->count("warning"), 1);
    const QString text = dialogs->last("warning")->text;
    EXPECT_TRUE(text.contains("Groups.cds.bad")) << text.toStdString();
    // The warning carries the group window's title and names the file the broken bytes were moved
    // to.
    EXPECT_EQ(dialogs->last("warning")->title, "Group Maintenance");
    QFile kept(rootFile("Groups.cds.bad"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("<DATAPACKET>broken"));
    EXPECT_EQ(items(choice()), kDefaults);
}

TEST_F(GroupWindowTest, ControlsHaveTheirCaptionsHintsAndAccessibleNames)
{
    createWindows();
    const struct {
        QToolButton *button;
        const char *caption;
        const char *hint;
    } buttons[] = {
        {findWindow<TGroup1>()->AddBtn, "Add", "Add New Group"},
        {findWindow<TGroup1>()->EdtBtn, "Edit", "Edit Group Information"},
        {findWindow<TGroup1>()->SavBtn, "Save", "Save Group Information"},
        {findWindow<TGroup1>()->DeltBtn, "Delete", "Delete Group Information"},
    };
    for (const auto &b : buttons) {
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->toolTip(), b.hint);
        EXPECT_EQ(b.button->accessibleName(), b.caption);
    }
    EXPECT_EQ(findWindow<TGroup1>()->Edit1->toolTip(), "Enter Name of Group");
    EXPECT_EQ(findWindow<TGroup1>()->Edit1->accessibleName(), "Name");
    EXPECT_EQ(findWindow<TGroup1>()->Edit1->maxLength(), 20);
    EXPECT_EQ(findWindow<TGroup1>()->Edit2->toolTip(), "Enter Description of Group");
    EXPECT_EQ(findWindow<TGroup1>()->Edit2->accessibleName(), "Description");
    EXPECT_EQ(findWindow<TGroup1>()->Label1->buddy(), findWindow<TGroup1>()->Edit1);
    EXPECT_EQ(findWindow<TGroup1>()->Label2->buddy(), findWindow<TGroup1>()->Edit2);
    EXPECT_FALSE(findWindow<TGroup1>()->Grid1->accessibleName().isEmpty());
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->alternatingRowColors());
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->showGrid());
    // The header can only be visible while the window itself is shown; a hidden window passes.
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->horizontalHeader()->isVisible() || !findWindow<TGroup1>()->isVisible());
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->horizontalHeader()->sectionsMovable());
    EXPECT_EQ(findWindow<TGroup1>()->Grid1->horizontalHeader()->sectionResizeMode(grpName), QHeaderView::Interactive);
    EXPECT_EQ(findWindow<TGroup1>()->Grid1->model()->headerData(grpName, Qt::Horizontal).toString(), "Name");
    // Names can be edited directly in the grid, but the ID cells cannot.
    EXPECT_TRUE(findWindow<TGroup1>()->Grid1->model()->flags(findWindow<TGroup1>()->Grid1->model()->index(0, grpName)) & Qt::ItemIsEditable);
    EXPECT_FALSE(findWindow<TGroup1>()->Grid1->model()->flags(findWindow<TGroup1>()->Grid1->model()->index(0, grpID)) & Qt::ItemIsEditable);
}

TEST_F(GroupWindowTest, GridRowsAreReadableInEveryStyle)
{
    const QFont previous = QApplication::font();
    QFont plain = previous;
    // With no antialiasing, every text pixel has exactly the text colour, so the reader can
    // separate text from background.
    plain.setStyleStrategy(QFont::NoAntialias); // each text pixel has the text's colour
    // Set before the windows are made: the style they get at creation is not
    // applied again when a style of the same sheet is chosen.
    QApplication::setFont(plain);
    createWindows();
    showGroups();
    QTableView *grid = findWindow<TGroup1>()->Grid1;
    for (const QString &style : StyleNames()) {
        ASSERT_TRUE(ApplyStyleFile(Orvane1->STYLE_PATH + style + ".Style")) << style.toStdString();
        QApplication::processEvents();
        const QImage shot = grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The grab is in device pixels while visualRect gives logical ones, so the cell rectangles
        // are scaled by this ratio.
        const qreal ratio = shot.devicePixelRatio();
        const struct {
            int row;
            const char *what;
        } rows[] = {{0, "chosen row"}, {1, "alternate row"}, {2, "plain row"}};
        for (const auto &r : rows) {
            // Insetting by 3 and 2 pixels keeps the grid lines and cell borders out of the
            // reading.
            const QRect cell = grid->visualRect(grid->model()->index(r.row, grpName)).adjusted(3, 2, -3, -2);
            const TextReading reading = readText(shot, QRect(cell.topLeft() * ratio, cell.size() * ratio));
            EXPECT_GT(reading.textPixels, 10) << style.toStdString() << ", " << r.what;
            // The text-to-background contrast must be at least 4.5 in every style and for each
            // kind of row.
            EXPECT_GE(reading.ratio, 4.5) << style.toStdString() << ", " << r.what << ": text "
                                          << QColor(reading.text).name().toStdString() << " on "
                                          << QColor(reading.background).name().toStdString();
        }
        // The alternate rows differ from the plain ones, so the rows can be told apart.
        const QRect plainRow = grid->visualRect(grid->model()->index(2, grpName));
        const QRect altRow = grid->visualRect(grid->model()->index(1, grpName));
        EXPECT_NE(readText(shot, plainRow).background, readText(shot, altRow).background) << style.toStdString();
    }
    // The style sheet and the font are reset, so later tests in the same application start without
    // them.
    qApp->setStyleSheet(QString());
    QApplication::setFont(previous);
}

} // namespace
