#pragma once
// Group Maintenance: the groups that classify organizer records ("Family",
// "Work", ...). A grid over the group table beside the name, description and
// creation stamp of the current group, and Add, Edit, Save and Delete.
// Created at start-up (which opens the group table and fills the group choice
// of the Organize tab) and only shown and hidden afterwards; the main
// window's Groups button shows it without making it modal.
#include "engines/albums/GroupStore.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolBar;
class QToolButton;
class GroupTableModel;
class OrganizeArea;
class TOrvane1;
namespace orvane::models {
struct Models;
}

class TGroup1 : public QDialog {
    Q_OBJECT
public:
    // organizer: the Organize tab, whose group choices follow the groups.
    TGroup1(TOrvane1 &window, orvane::models::Models &models, OrganizeArea *organizer, QWidget *parent = nullptr);
    ~TGroup1() override;

    // Opens or creates "Groups.cds" in the root folder and refills the group
    // choice of the Organize tab.
    void OpenDataFile();

    void AddBtnClick();
    void EdtBtnClick();
    void SavBtnClick();
    void DeltBtnClick();
    // The main window's Groups button.
    void GroupBtnClick();

    orvane::organizer::GroupStore Groups;
    orvane::table::ClientDataSet &ClientDataSet1() { return Groups.table(); }

    QToolBar *ToolBar1 = nullptr;
    QToolButton *AddBtn = nullptr, *EdtBtn = nullptr, *SavBtn = nullptr, *DeltBtn = nullptr;
    QTableView *Grid1 = nullptr;
    GroupTableModel *GridModel = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;

protected:
    void changeEvent(QEvent *event) override;

private:
    TOrvane1 &W;
    orvane::models::Models &M;
    OrganizeArea *m_organizer = nullptr;
    friend class GroupTableModel;
    void bindTable();
    void fillGroupChoices(const orvane::organizer::GroupStore::OpenResult &result, bool keepChoice);
    void showOpenResult(const orvane::organizer::GroupStore::OpenResult &result, bool keepChoice);
    // Posts the record being added or edited before the grid moves to another
    // record, a new one is added or the table is saved. A new record nothing
    // was typed into is dropped; one without a name is refused with a
    // warning (false).
    bool postRecord();
    // The current record into edit mode (a new record when there is none).
    void beginEdit();
    void fieldEdited(int field, const QString &text);
    void tableChanged();
    void recordChanged();
    void gridRowChosen(int row);
    void updateAlternateRows();

    QString m_postedName; // the stored Name of the record being edited
    void carryRenamedGroup(const QString &oldName, const QString &newName);
    bool m_syncing = false;
};
