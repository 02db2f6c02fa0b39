/*
 * Runs the Group Maintenance window: a grid and a name and description form that both show the
 * group table held by Groups, with Add, Edit, Save and Delete buttons. GroupTableModel reads the
 * posted rows and any pending insert straight from the ClientDataSet. It sends cell edits back
 * through gridRowChosen and fieldEdited, the same path the form's line edits take. The table's
 * AfterScroll and OnDataChange callbacks run recordChanged and tableChanged, which refill the
 * form, enable the buttons and move the grid's current row; m_syncing keeps that move from feeding
 * back into gridRowChosen. Each toolbar button first hands an open cell editor's text to the
 * table, and moving to another record, adding and saving all go through postRecord first.
 */
#include "organizer/TGroup1.h"

#include "core/Services.h"
#include "core/TOrvane1.h"
#include "models/Models.h"
#include "widgets/Controls.h"
#include "organizer/OrganizeArea.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using orvane::organizer::GroupStore;
using orvane::organizer::grpDateCreated;
using orvane::organizer::grpDescription;
using orvane::organizer::grpID;
using orvane::organizer::grpName;
using orvane::table::ClientDataSet;
using orvane::table::DataSetState;

namespace {

// The window's title, also the title of its messages.
QString groupsTitle() { return QCoreApplication::translate("TGroup1", "Group Maintenance"); }

// The grid's column titles, in the order of the group table's fields.
const char *const kColumnTitles[] = {QT_TRANSLATE_NOOP("TGroup1", "ID"), QT_TRANSLATE_NOOP("TGroup1", "Name"),
                                     QT_TRANSLATE_NOOP("TGroup1", "Description"),
                                     QT_TRANSLATE_NOOP("TGroup1", "DateCreated")};

// The time source handed to GroupStore in the constructor: the services' clock when one is set,
// otherwise the system's local time.
QDateTime clockNow()
{
    const auto &clock = orvane::services().clock;
    return clock ? clock->now() : QDateTime::currentDateTime();
}

// Text fields are edited no wider than the table declares them.
class GroupFieldDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only line editors are capped: the column's declared size from groupFieldDefs limits how much
    // can be typed, and a size of 0 or less leaves the editor uncapped.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            const int size = orvane::organizer::groupFieldDefs().value(index.column()).size;
            if (size > 0)
                line->setMaxLength(size);
        }
        return editor;
    }
};

// The grid, able to hand an open cell editor's text to the table before a
// button acts on the record.
class GroupGrid final : public QTableView {
public:
    using QTableView::QTableView;
    // Does nothing unless a cell editor is open. Otherwise it commits the editor's text through
    // the model's setData, which reaches fieldEdited, and closes the editor, so the button that
    // calls this acts on the typed value.
    void finishEditing()
    {
        if (state() != EditingState)
            return;
        if (QWidget *editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
};

} // namespace

// The group table as rows and columns: the posted records of the table's
// view in its order, then the record being added (when one is). Edits go to
// the table's current record, as the name and description fields' do.
class GroupTableModel final : public QAbstractTableModel {
public:
    // Parented to the window, which owns it; w is used both to read the table and to route edits
    // back.
    explicit GroupTableModel(TGroup1 &window) : QAbstractTableModel(&window), w(window) {}

    ClientDataSet &table() const { return w.Groups.table(); }
    // A closed table reports no rows, so the grid shows nothing until the table opens.
    int postedRows() const { return table().Active() ? table().RecordCount() : 0; }
    bool inserting() const { return table().Active() && table().State() == DataSetState::Insert; }
    // The grid row of the table's current record; -1 when there is none.
    int currentRow() const
    {
        // A record being added sits after every posted row: with 3 posted records it is grid row
        // 3.
        if (inserting())
            return postedRows();
        const int recNo = table().Active() ? table().RecNo() : -1;
        // The -1 mapping puts record 1 on grid row 0; a RecNo of 0 or less means there is no
        // current record.
        return recNo > 0 ? recNo - 1 : -1;
    }
    void refresh()
    {
        // A full reset, because adds, deletes, posts and reopening all change the row count, so
        // the views must re-read everything.
        beginResetModel();
        endResetModel();
    }
    // Repaints one row across every column after a field edit that leaves the row count unchanged.
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // The posted rows plus one extra row while inserting. The model is flat, so a valid parent
        // has no children.
        return parent.isValid() ? 0 : postedRows() + (inserting() ? 1 : 0);
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        // Fixed, so the grid keeps its hidden, moved and sized columns while
        // the table is closed and opened again by Save.
        return parent.isValid() ? 0 : int(orvane::organizer::groupFieldDefs().size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        const int rows = postedRows();
        QVariant value;
        // Posted rows are read from the view by row number; the insert row reads the current
        // record's buffer through Value.
        if (index.row() < rows)
            value = table().ViewValue(index.row(), index.column());
        else if (inserting() && index.row() == rows)
            value = table().Value(index.column());
        // An empty field gives an empty string for editing, so the line editor starts blank, and
        // nothing for display.
        if (!value.isValid())
            return role == Qt::EditRole ? QVariant(QString()) : QVariant();
        // ID keeps its own type; every other field is shown as its text form, the date stamp
        // included.
        return index.column() == grpID ? value : QVariant(value.toString());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        // Known columns get translated titles; any further column falls back to the field's
        // declared name.
        if (section >= 0 && section < int(std::size(kColumnTitles)))
            return TGroup1::tr(kColumnTitles[section]);
        return orvane::organizer::groupFieldDefs().value(section).name;
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        // ID is never editable; every other valid cell is.
        if (index.isValid() && index.column() != grpID)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // A refused edit returns false, so the cell keeps its old value.
        if (!index.isValid() || role != Qt::EditRole || index.column() == grpID || !table().Active())
            return false;
        // A cell edited in another row first moves the table to that row, which posts the pending
        // record. The text then goes through fieldEdited, just like the form's fields.
        if (index.row() != currentRow())
            w.gridRowChosen(index.row());
        w.fieldEdited(index.column(), value.toString());
        return true;
    }

private:
    TGroup1 &w;
};

// Builds the toolbar, grid and form, wires them, binds the table callbacks and only then opens the
// file. The first open therefore already fills the form, the grid and the Organize tab's group
// choices.
TGroup1::TGroup1(TOrvane1 &window, orvane::models::Models &models, OrganizeArea *organizer, QWidget *parent)
    : QDialog(parent), Groups(clockNow), W(window), M(models), m_organizer(organizer)
{
    setObjectName("Group1");
    setWindowTitle(groupsTitle());
    setAccessibleName(groupsTitle());
    setAccessibleDescription(tr("The groups that classify the records of the organizer"));
    resize(760, 380);

    auto *layout = new QVBoxLayout(this);
    ToolBar1 = makeControl<QToolBar>(this, "ToolBar1", tr("Group tools"), QString());
    auto addTool = [this](const char *name, const QString &caption, const QString &hint) {
        auto *button = makeControl<QToolButton>(ToolBar1, name, caption, hint);
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Clicking takes the focus, so a cell being edited hands over its text.
        button->setFocusPolicy(Qt::StrongFocus);
        ToolBar1->addWidget(button);
        return button;
    };
    AddBtn = addTool("AddBtn", tr("Add"), tr("Add New Group"));
    EdtBtn = addTool("EdtBtn", tr("Edit"), tr("Edit Group Information"));
    SavBtn = addTool("SavBtn", tr("Save"), tr("Save Group Information"));
    DeltBtn = addTool("DeltBtn", tr("Delete"), tr("Delete Group Information"));
    layout->addWidget(ToolBar1);

    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    auto *grid = new GroupGrid(this);
    Grid1 = grid;
    Grid1->setObjectName("Grid1");
    Grid1->setAccessibleName(tr("Groups"));
    Grid1->setAccessibleDescription(
        tr("Every group with its name, description and creation date; double-click a cell to edit it"));
    GridModel = new GroupTableModel(*this);
    Grid1->setModel(GridModel);
    Grid1->setItemDelegate(new GroupFieldDelegate(Grid1));
    Grid1->setAlternatingRowColors(true);
    Grid1->setShowGrid(true);
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing any key in a cell starts editing it, as do a double click and the platform's edit
    // key.
    Grid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                           QAbstractItemView::AnyKeyPressed);
    Grid1->verticalHeader()->hide();
    // Rows are one text line high plus 8 pixels.
    Grid1->verticalHeader()->setDefaultSectionSize(Grid1->fontMetrics().height() + 8);
    QHeaderView *header = Grid1->horizontalHeader();
    header->setSectionsMovable(true);
    header->setSectionResizeMode(QHeaderView::Interactive);
    // The last column fills whatever width is left.
    header->setStretchLastSection(true);
    header->resizeSection(grpName, 120);
    header->resizeSection(grpDescription, 190);
    header->resizeSection(grpDateCreated, 120);
    body->addWidget(Grid1, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName("Panel1");
    panel->setFixedWidth(220);
    auto *form = new QVBoxLayout(panel);
    form->setContentsMargins(4, 0, 0, 0);
    Label1 = new QLabel(tr("Name"), panel);
    Label1->setObjectName("Label1");
    Edit1 = makeControl<QLineEdit>(panel, "Edit1", tr("Name"), tr("Enter Name of Group"));
    // The form's fields take the same declared sizes as the grid's editors, so both ways of typing
    // keep the same limit.
    Edit1->setMaxLength(orvane::organizer::groupFieldDefs()[grpName].size);
    Label1->setBuddy(Edit1);
    Label2 = new QLabel(tr("Description"), panel);
    Label2->setObjectName("Label2");
    Edit2 = makeControl<QLineEdit>(panel, "Edit2", tr("Description"), tr("Enter Description of Group"));
    Edit2->setMaxLength(orvane::organizer::groupFieldDefs()[grpDescription].size);
    Label2->setBuddy(Edit2);
    Label4 = new QLabel(tr("Date Created"), panel);
    Label4->setObjectName("Label4");
    Label3 = makeControl<QLabel>(panel, "Label3", tr("Date Created"), tr("When the group was created (year, month, day, time)"));
    Label3->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addWidget(Label1);
    form->addWidget(Edit1);
    form->addSpacing(6);
    form->addWidget(Label2);
    form->addWidget(Edit2);
    form->addSpacing(6);
    form->addWidget(Label4);
    form->addWidget(Label3);
    form->addStretch(1);
    body->addWidget(panel);

    connect(AddBtn, &QToolButton::clicked, this, &TGroup1::AddBtnClick);
    connect(EdtBtn, &QToolButton::clicked, this, &TGroup1::EdtBtnClick);
    connect(SavBtn, &QToolButton::clicked, this, &TGroup1::SavBtnClick);
    connect(DeltBtn, &QToolButton::clicked, this, &TGroup1::DeltBtnClick);
    // textEdited fires only for typing, not for setText. recordChanged refilling the fields
    // therefore does not loop back into fieldEdited.
    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString &text) { fieldEdited(grpName, text); });
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString &text) { fieldEdited(grpDescription, text); });
    // m_syncing is set while recordChanged moves the current index itself. Without this check that
    // move would call gridRowChosen and post the record again.
    connect(Grid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (!m_syncing && current.isValid())
                    gridRowChosen(current.row());
            });
    // The main window's Groups button shows this dialog without making it modal.
    W.onToolClicked(TOrvane1::Tool::Groups, this, [this] { GroupBtnClick(); });


    // The store calls this when the group file cannot be read. An empty setAsideAs means the file
    // could not be moved aside, and each message tells the user which case happened.
    Groups.setUnreadableHandler([](const QString &file, const QString &error, const QString &setAsideAs) {
        if (setAsideAs.isEmpty())
            orvane::services().dialogs->warning(
                groupsTitle(), tr("The group file \"%1\" cannot be read (%2) and cannot be moved aside. Orvane "
                                  "uses the default groups for now and does not change the file.")
                            .arg(file, error));
        else
            orvane::services().dialogs->warning(
                groupsTitle(), tr("The group file \"%1\" cannot be read (%2). It was kept as \"%3\" and Orvane "
                                  "starts a new group table with the default groups.")
                            .arg(file, error, setAsideAs));
    });
    // Bound before OpenDataFile, so any scroll or data change the open causes already reaches
    // recordChanged and tableChanged.
    bindTable();

    OpenDataFile();
    // Hidden once; because columnCount is fixed, the column stays hidden when Save reopens the
    // table.
    Grid1->setColumnHidden(grpID, true);
    updateAlternateRows();
}

TGroup1::~TGroup1()
{
    // Both callbacks capture this. They are cleared so that nothing the table does while Groups is
    // destroyed after this body calls back into the half-destroyed dialog.
    ClientDataSet &t = Groups.table();
    t.AfterScroll = nullptr;
    t.OnDataChange = nullptr;
}

void TGroup1::bindTable()
{
    ClientDataSet &t = Groups.table();
    t.AfterScroll = [this](ClientDataSet &) { recordChanged(); };
    t.OnDataChange = [this](ClientDataSet &) { tableChanged(); };
}

void TGroup1::OpenDataFile()
{
    const QString root = W.ROOTPATH + W.FILE_DELIM;
    try {
        // keepChoice is false at open, while Save passes true.
        showOpenResult(Groups.OpenDataFile(root + "Groups.cds"), false);
    } catch (const orvane::table::TableError &e) {
        orvane::services().dialogs->warning(groupsTitle(), tr("The groups cannot be opened: %1").arg(e.message()));
    }
}

void TGroup1::showOpenResult(const GroupStore::OpenResult &result, bool keepChoice)
{
    // A write error gets a warning but does not stop the refresh that follows.
    if (!result.writeError.isEmpty())
        orvane::services().dialogs->warning(
            groupsTitle(), tr("The groups cannot be saved to \"%1\": %2").arg(Groups.fileName(), result.writeError));
    fillGroupChoices(result, keepChoice);
    GridModel->refresh();
    recordChanged();
}

void TGroup1::fillGroupChoices(const GroupStore::OpenResult &result, bool keepChoice)
{
    // With no Organize tab there are no choices to fill.
    if (m_organizer)
        m_organizer->setGroupChoices(result.names, result.chosen, keepChoice);
}

void TGroup1::tableChanged()
{
    GridModel->refresh();
    recordChanged();
}

void TGroup1::recordChanged()
{
    ClientDataSet &t = Groups.table();
    const bool open = t.Active();
    // any means there is a record to show: one being inserted, or a non-empty table. A closed or
    // empty table blanks the form and disables Delete.
    const bool any = open && (t.State() == DataSetState::Insert || !t.IsEmpty());
    auto text = [&](int field) { return any ? t.Value(field).toString() : QString(); };
    // Only changed texts are set, so the cursor of a field being typed in stays.
    auto show = [](QLineEdit *edit, const QString &value) {
        if (edit->text() != value)
            edit->setText(value);
    };
    show(Edit1, text(grpName));
    show(Edit2, text(grpDescription));
    Label3->setText(text(grpDateCreated));
    DeltBtn->setEnabled(any);
    // Edit needs a stored record, while Delete can also remove a record that is only being added.
    EdtBtn->setEnabled(open && !t.IsEmpty());

    const int row = GridModel->currentRow();
    m_syncing = true;
    if (row >= 0) {
        // Keeps the column the user was on. With no current cell, or a current cell in the hidden
        // ID column, Name is used instead, so the current index never lands on a hidden column.
        const int column = Grid1->currentIndex().isValid() ? Grid1->currentIndex().column() : int(grpName);
        const QModelIndex index = GridModel->index(row, Grid1->isColumnHidden(column) ? int(grpName) : column);
        Grid1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        Grid1->scrollTo(index);
    } else {
        // With no current record, no row stays selected.
        Grid1->selectionModel()->clear();
    }
    m_syncing = false;
}

bool TGroup1::postRecord()
{
    ClientDataSet &t = Groups.table();
    // Nothing pending, either browse mode or a closed table, counts as posted.
    if (!t.Active() || t.State() == DataSetState::Browse)
        return true;
    if (t.State() == DataSetState::Insert && !t.Modified()) {
        // Added, then left before anything was typed: not kept as an empty group.
        t.Cancel();
        // Cancelling removes the insert row, so the row count must be re-read.
        GridModel->refresh();
        return true;
    }
    // A name of only spaces counts as empty. The record is left pending, so the user can type a
    // name and try again.
    if (t.Value(grpName).toString().trimmed().isEmpty()) {
        orvane::services().dialogs->warning(groupsTitle(), tr("Enter Name of Group"));
        Edit1->setFocus();
        return false;
    }
    // The state is read before Post, so only edits of a stored record can carry a rename; inserts
    // never do.
    const bool editing = t.State() == DataSetState::Edit;
    const QString newName = t.Value(grpName).toString();
    t.Post();
    // m_postedName is the name the record had when editing began. If the form changes Work to
    // Office, the organizer's records of Work move to Office.
    if (editing && !m_postedName.isEmpty() && newName != m_postedName)
        carryRenamedGroup(m_postedName, newName);
    return true;
}

void TGroup1::carryRenamedGroup(const QString &oldName, const QString &newName)
{
    // Organizer records name their group in Type: a renamed group takes its
    // records along, unless another group still has the old name (names need
    // not be unique), whose records they may be.
    ClientDataSet &t = Groups.table();
    // Scans the posted names after Post. If any group still reads oldName, its records are left as
    // they are.
    for (int row = 0, rows = t.RecordCount(); row < rows; ++row)
        if (t.ViewValue(row, grpName).toString() == oldName)
            return;
    // With the albums store closed nothing is moved, and m_postedName keeps the old name.
    if (!M.albums.isOpen())
        return;
    try {
        M.albums.renameGroup(oldName, newName);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(
            groupsTitle(), tr("The albums and lists of the group \"%1\" could not be moved to \"%2\": %3")
                        .arg(oldName, newName, QString::fromUtf8(e.what())));
    }
    // From now on, a later post of the same edit compares against the new name.
    m_postedName = newName;
}

void TGroup1::gridRowChosen(int row)
{
    ClientDataSet &t = Groups.table();
    // Choosing the current row, or choosing anything while the table is closed, changes nothing.
    if (!t.Active() || row == GridModel->currentRow())
        return;
    // The insert row lies at RecordCount or beyond, so it cannot be chosen this way.
    if (row < 0 || row >= t.RecordCount())
        return;
    // Leaving posts the record being added or edited, which may move the
    // rows: go to the chosen record by its ID.
    const QVariant id = t.ViewValue(row, grpID);
    // When postRecord refuses, the table stays on its record, and recordChanged puts the grid back
    // on it.
    if (postRecord())
        t.Locate("ID", {id});
    recordChanged();
}

void TGroup1::beginEdit()
{
    ClientDataSet &t = Groups.table();
    // Only from browse mode. A record already being edited or added stays as it is, so
    // m_postedName keeps the name it had when editing began.
    if (!t.Active() || t.State() != DataSetState::Browse)
        return;
    const bool empty = t.IsEmpty();
    // Remembered before Edit so that a rename can be detected when the record is posted.
    m_postedName = empty ? QString() : t.Value(grpName).toString();
    t.Edit(); // on an empty table: a new record
    // A new record adds a grid row, so the row count must be re-read.
    if (empty)
        GridModel->refresh();
}

void TGroup1::fieldEdited(int field, const QString &text)
{
    ClientDataSet &t = Groups.table();
    if (!t.Active())
        return;
    // Typing into a browsed record first puts it into edit mode. The row is then repainted and the
    // form refilled.
    beginEdit();
    t.setValue(field, text);
    GridModel->rowChanged(GridModel->currentRow());
    recordChanged();
}

void TGroup1::AddBtnClick()
{
    ClientDataSet &t = Groups.table();
    if (!t.Active())
        return;
    // Grid1 was created as a GroupGrid in the constructor, so this cast holds.
    static_cast<GroupGrid *>(Grid1)->finishEditing();
    // A pending record without a name blocks adding another.
    if (!postRecord())
        return;
    // The appended record becomes the insert row after every posted row.
    t.Append();
    GridModel->refresh();
    recordChanged();
    Edit1->setFocus();
}

void TGroup1::EdtBtnClick()
{
    static_cast<GroupGrid *>(Grid1)->finishEditing();
    // Only switches a browsed record into edit mode; a pending add or edit is left alone.
    beginEdit();
    recordChanged();
    Edit1->setFocus();
}

void TGroup1::SavBtnClick()
{
    static_cast<GroupGrid *>(Grid1)->finishEditing();
    ClientDataSet &t = Groups.table();
    // Unlike postRecord, this also refuses a just-added record nothing was typed into, rather than
    // dropping it.
    if (t.Active() && t.State() != DataSetState::Browse && t.Value(grpName).toString().trimmed().isEmpty()) {
        orvane::services().dialogs->warning(groupsTitle(), tr("Enter Name of Group"));
        Edit1->setFocus();
        return;
    }
    try {
        QVariant id;
        if (t.Active()) {
            if (!postRecord())
                return;
            // The current group's ID is kept so the grid can return to it after the reload.
            if (!t.IsEmpty())
                id = t.Value(grpID);
        }
        // Save hands back an open result that refreshes the grid, form and Organize tab's choices,
        // this time with keepChoice true.
        showOpenResult(Groups.save(), true);
        if (id.isValid())
            t.Locate("ID", {id});
    } catch (const orvane::table::TableError &e) {
        orvane::services().dialogs->warning(
            groupsTitle(), tr("The groups cannot be saved to \"%1\": %2").arg(Groups.fileName(), e.message()));
    }
}

void TGroup1::DeltBtnClick()
{
    static_cast<GroupGrid *>(Grid1)->finishEditing();
    ClientDataSet &t = Groups.table();
    if (!t.Active())
        return;
    // A record being added can be deleted even while the table is empty.
    const bool inserting = t.State() == DataSetState::Insert;
    if (!inserting && t.IsEmpty())
        return;
    // The record that goes is the stored one: while it is being renamed, its
    // stored name counts as much as the typed one.
    const QString name = Edit1->text();
    // While editing, m_postedName holds the stored name and both names are checked. If the form
    // renames Work to Office, the delete is refused when records use either name.
    const QString stored = t.State() == DataSetState::Edit ? m_postedName : name;
    if (M.albums.groupInUse(name) || (stored != name && M.albums.groupInUse(stored))) {
        orvane::services().dialogs->warning(groupsTitle(), tr("This Group is being used in Organizer. Cannot Delete this Group."));
        return;
    }
    // The question names the stored group.
    if (!orvane::services().dialogs->yesNo(groupsTitle(), tr("Delete the group \"%1\"?").arg(stored)))
        return;
    t.Delete();
    // Dropping the insert row shrinks the grid by one row.
    if (inserting)
        GridModel->refresh();
    recordChanged();
}

void TGroup1::GroupBtnClick()
{
    // Shows the existing dialog without making it modal and brings it to the front; the dialog is
    // never recreated.
    show();
    raise();
    activateWindow();
}

void TGroup1::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // Recolours when the style or palette changes, so the rows follow the theme.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        updateAlternateRows();
}

namespace {

// A colour moved part of the way toward another (percent of the distance).
QColor shade(const QColor &from, const QColor &toward, int percent)
{
    // Integer steps: 7 percent from 200 toward 0 gives 200 + (0 - 200) * 7 / 100 = 186.
    auto mix = [percent](int a, int b) { return a + (b - a) * percent / 100; };
    return QColor(mix(from.red(), toward.red()), mix(from.green(), toward.green()), mix(from.blue(), toward.blue()));
}

double luminance(const QColor &c)
{
    // Turns each channel into linear light before weighting, so white gives 1 and black gives 0.
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The ratio runs from 1, for the same colour, up to 21 for black on white: (1 + 0.05) / (0 +
    // 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The background moved away from the text until the pair reads at 4.5:1.
QColor readableBehind(const QColor &text, QColor background)
{
    // Light text pushes the background toward black, and dark text pushes it toward white.
    const QColor away = luminance(text) > 0.18 ? QColor(Qt::black) : QColor(Qt::white);
    // At most 20 steps of 15 percent each, so the loop ends even if 4.5 is never reached.
    for (int step = 0; step < 20 && contrast(text, background) < 4.5; ++step)
        background = shade(background, away, 15);
    return background;
}

} // namespace

void TGroup1::updateAlternateRows()
{
    // The styles colour the program's table widgets; the grid takes the
    // same colours, with every second row a shade of its background that
    // still reads against the text, and a selection that reads too.
    if (!Grid1)
        return;
    // A throwaway QTableWidget polished by the current style gives the palette the program's
    // tables receive.
    QTableWidget probe;
    probe.ensurePolished();
    const QPalette p = probe.palette();
    const QColor base = p.color(QPalette::Base);
    const QColor text = p.color(QPalette::Text);
    // Light text on a dark base steps toward black, and dark text toward white. Black text on a
    // white base stays white, because white moved toward white does not change.
    QColor alternate = shade(base, luminance(text) > luminance(base) ? QColor(Qt::black) : QColor(Qt::white), 7);
    if (qAbs(alternate.lightness() - base.lightness()) < 6)
        alternate = readableBehind(text, shade(base, text, 8));
    const QColor selectedText = p.color(QPalette::HighlightedText);
    // The highlight is pushed until the highlighted text reads on it at 4.5:1.
    const QColor selected = readableBehind(selectedText, p.color(QPalette::Highlight));
    const QString sheet =
        QStringLiteral("QTableView { background-color: %1; color: %2; alternate-background-color: %3; "
                       "selection-background-color: %4; selection-color: %5; gridline-color: %6; }")
            .arg(base.name(), text.name(), alternate.name(), selected.name(), selectedText.name(),
                 shade(base, text, 25).name());
    // Set only when it changes, since setting a style sheet re-polishes the grid.
    if (Grid1->styleSheet() != sheet)
        Grid1->setStyleSheet(sheet);
}
