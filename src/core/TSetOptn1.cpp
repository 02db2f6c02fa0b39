/*
 * Runs the program's options window: a tabbed dialog whose pages are built in the constructor and
 * filled from two sources, the shared main-window state Orvane1 and a program settings file read
 * and written through orvane helpers. Each showing refills the pages from Orvane1. OK acts on the
 * current page: the styles page applies the chosen style, the backup page runs a backup or restore
 * and keeps the window open, and any other page checks the received-files folder before writing
 * Orvane1 and the settings file. A restore tells every holder of a table before and after its file
 * is replaced, and reloads the options at once when their table came back. The main window's
 * Options button, which reloads the options and shows this window modally, is defined here too.
 */
#include "core/TSetOptn1.h"

#include "core/Errors.h"
#include "core/PictureFiles.h"
#include "core/Resources.h"
#include "core/Services.h"
#include "core/TOrvane1.h"
#include "core/TabArea.h"
#include "engines/core/MainWindowRules.h"
#include "engines/core/OptionsLayout.h"
#include "engines/core/Routines.h"
#include "engines/core/TableBackup.h"
#include "engines/table/ClientDataSet.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using orvane::CloudService;
using orvane::MainTab;

// The single options window in use; the constructor sets it and the destructor clears it, and
// TOrvane1::OptionsBtnClick does nothing while it is null.
TSetOptn1 *SetOptn1 = nullptr;

namespace {

// The window's title, also the title of its messages.
QString optionsTitle() { return TSetOptn1::tr("Orvane Options"); }

// The options picture filter (today's formats added after the older rows)
// and the favorites filter of the folder dialogs.
const QString kPictureFilter = orvane::WithNewerPictureRows(QStringLiteral(
    "Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;|Jpeg | *.jpeg;|Png | *.png;|Gif | *.gif;|Tif | *.tif;|Wmf | "
    "*.wmf;|All Picture Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf"));
// Used by Edit15DblClick, where the favorites copy is saved under the name Favorites.cds with the
// extension cds.
const QString kFavoritesFilter = QStringLiteral("Favorites | *.cds");

} // namespace

// ---------------------------------------------------------------- create

TSetOptn1::TSetOptn1(QWidget *parent) : QDialog(parent)
{
    // Set before anything else, so the global points at the newest window even while its pages are
    // still being built.
    SetOptn1 = this;
    setObjectName("SetOptn1");
    setWindowTitle(optionsTitle());
    resize(332, 573);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    TabControl1 = makeControl<QTabWidget>(this, "TabControl1", tr("Option pages"), QString());
    TabControl1->setTabPosition(QTabWidget::South);
    TabControl1->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 28px; }"));
    layout->addWidget(TabControl1, 1);
    BuildStylesTab();
    BuildOptionsTab();
    BuildEMailTab();
    BuildBackupTab();
    BuildSharingTab();
    BuildLibraryTab();
    BuildButtons();
    // Orvane1 may not exist yet; the grid check boxes then keep the state their page gave them.
    if (Orvane1) {
        Orvane1->OPTIONS_FLG = true;
        CHKVERTGRID->setChecked(Orvane1->VGRIDLINES_FLG);
        CHKHORZGRID->setChecked(Orvane1->HGRIDLINES_FLG);
    }
    // ReadSettings writes into spin boxes, check boxes and key fields, so it must run after every
    // Build step has made them.
    ReadSettings();
    // TabItem2 is also the page OKOptions returns to when the received-files folder is refused,
    // because it holds Edit12.
    TabControl1->setCurrentWidget(TabItem2);
    // Every page's tab in view, however long the pages' names are in the
    // user's language (the tabs would scroll behind arrows otherwise).
    const int tabs = TabControl1->tabBar()->sizeHint().width() + 2 * 6 + 4;
    if (tabs > width())
        resize(tabs, height());
    // The minimum keeps a user from shrinking the window until its tabs scroll again.
    setMinimumWidth(std::max(minimumWidth(), tabs));
}

// Copies the three list counters from the shared state into their spin boxes; OKOptions writes
// them back.
void TSetOptn1::ShowListCounters(const TOrvane1 &m)
{
    ALBCOUNT->setValue(m.WKALBCOUNT);
    VIDCOUNT->setValue(m.WKVIDCOUNT);
    MUSCOUNT->setValue(m.WKMUSCOUNT);
}

TSetOptn1::~TSetOptn1()
{
    // Only the window the global still names clears it, so a newer window is never unset by an
    // older one's destruction.
    if (SetOptn1 == this)
        SetOptn1 = nullptr;
}

// The ten recipient fields, Edit2 through Edit11, always in that order.
QList<QLineEdit *> TSetOptn1::ToAddressEdits() const
{
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

// Returns the row that is current afterwards; a name with no matching row leaves the earlier
// current row, which may be -1.
int TSetOptn1::SelectStyle(const QString &styleFileName)
{
    // Drops the last six characters, the length of ".Style" that OKStyles appends: "Blue.Style"
    // gives "Blue". Names shorter than six characters give an empty base, which matches no row.
    const QString base = styleFileName.left(qMax(0, styleFileName.size() - 6));
    setProperty("selectingStyle", true); // no preview: the style is in force already
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->text() == base) {
            ListBox1->setCurrentRow(i);
            break;
        }
    }
    setProperty("selectingStyle", false);
    // The flag is cleared before the return, so later clicks on the list preview again.
    return ListBox1->currentRow();
}

// ---------------------------------------------------------------- settings file

QString TSetOptn1::SettingsFilePath() const
{
    // Without the shared state the file name stands alone and is resolved against the process's
    // working directory.
    return Orvane1 ? Orvane1->ROOTPATH + Orvane1->FILE_DELIM + orvane::kSettingsFileName
                   : QString::fromLatin1(orvane::kSettingsFileName);
}

void TSetOptn1::ReadSettings()
{
    const orvane::SettingsRead read = orvane::ReadProgramSettings(SettingsFilePath());
    // A damaged or unreadable file warns only once in this window's life, however often the
    // settings are read again; the defaults that come back are used anyway.
    if (!read.error.isEmpty() && !m_warnedSettings) {
        m_warnedSettings = true;
        orvane::services().dialogs->warning(
            optionsTitle(), tr("The settings file \"%1\" cannot be read (%2). Orvane uses the default settings "
                                   "and leaves the file as it is until you confirm the options.")
                        .arg(SettingsFilePath(), read.error));
    }
    Settings = read.settings;
    // The print font size and the number of mails stay as the program starts
    // them until the user has chosen them once.
    if (Orvane1) {
        // Only a positive font size and a non-negative mail count are taken, so zero mails is a
        // valid choice while a zero font size is not.
        if (Settings.printFontSize > 0)
            Orvane1->MULTPLYFONT = Settings.printFontSize;
        if (Settings.mailsToRead >= 0)
            Orvane1->NUMEMAIL_READ = Settings.mailsToRead;
    }
    // The blockers keep the spin boxes' change signals quiet while they are set from the file.
    const QSignalBlocker b1(SpinBox1), b2(SpinBox2);
    if (Settings.printFontSize > 0)
        SpinBox2->setValue(Settings.printFontSize);
    if (Settings.mailsToRead >= 0)
        SpinBox1->setValue(Settings.mailsToRead);
    ShowSettings();
}

void TSetOptn1::ShowSettings()
{
    CHKLANSCOPE->setChecked(Settings.lanScope == orvane::LanScope::LocalNetwork);
    CHKLANCONFIRM->setChecked(Settings.confirmNewComputers);
    CHKKEYRING->setChecked(Settings.mailPasswordsInKeyring);
    // findData gives -1 for a language the list does not offer; the first entry is then shown
    // instead.
    CMBLANGUAGE->setCurrentIndex(std::max(0, CMBLANGUAGE->findData(Settings.language)));
    for (int i = 0; i < orvane::kCloudServiceCount; ++i) {
        CloudKeys[size_t(i)].key->setText(Settings.keys(kServices[i]).key);
        CloudKeys[size_t(i)].secret->setText(Settings.keys(kServices[i]).secret);
    }
}

bool TSetOptn1::StoreSettings()
{
    // Starting from the loaded copy keeps every setting this window does not show as it was.
    orvane::ProgramSettings s = Settings;
    s.lanScope = CHKLANSCOPE->isChecked() ? orvane::LanScope::LocalNetwork : orvane::LanScope::Loopback;
    s.confirmNewComputers = CHKLANCONFIRM->isChecked();
    s.mailPasswordsInKeyring = CHKKEYRING->isChecked();
    for (int i = 0; i < orvane::kCloudServiceCount; ++i) {
        s.keys(kServices[i]).key = CloudKeys[size_t(i)].key->text().trimmed();
        s.keys(kServices[i]).secret = CloudKeys[size_t(i)].secret->text().trimmed();
    }
    s.printFontSize = SpinBox2->value();
    s.mailsToRead = SpinBox1->value();
    s.language = CMBLANGUAGE->currentData().toString();
    // The library's folders are written by their own Add and Remove (and at
    // start): the file's choice is kept, not this window's older copy.
    const orvane::SettingsRead now = orvane::ReadProgramSettings(SettingsFilePath());
    if (now.error.isEmpty()) {
        s.libraryFoldersChosen = now.settings.libraryFoldersChosen;
        s.libraryFolders = now.settings.libraryFolders;
    }
    QString error;
    // On failure the loaded Settings stay untouched and the caller gets false.
    if (!orvane::WriteProgramSettings(SettingsFilePath(), s, &error)) {
        orvane::services().dialogs->warning(optionsTitle(), tr("The settings cannot be saved: %1").arg(error));
        return false;
    }
    // Windows are made in one language; a change counts from the next start.
    if (s.language != Settings.language)
        orvane::services().dialogs->warning(optionsTitle(), tr("Orvane speaks the chosen language from its next start."));
    Settings = s;
    return true;
}

// ---------------------------------------------------------------- show

void TSetOptn1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs after the base class's handling, on every showing, not only the first.
    FormShow();
}

namespace {

// The list's names, the one given selected (none when it is not among them).
void fillChoices(QComboBox *to, const QStringList &names, const QString &select)
{
    to->clear();
    to->addItems(names);
    // findText gives -1 for a name not in the list, which leaves nothing selected.
    to->setCurrentIndex(to->findText(select, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The names an upcall of the main window gives (none when it is not bound).
QStringList namesOf(const std::function<QStringList()> &names) { return names ? names() : QStringList(); }

} // namespace

void TSetOptn1::FormShow()
{
    if (!Orvane1)
        return;
    TOrvane1 &m = *Orvane1;
    fillChoices(CMBSLS, namesOf(m.Upcalls.slideShowNames), m.START_SLIDESHOW);
    fillChoices(CMBPHOTOALB, namesOf(m.Upcalls.albumNames), m.START_FAVORITES);
    // Only an empty field takes the stored folder, so a path typed before the window was hidden
    // survives the next showing.
    if (Edit12->text().trimmed().isEmpty())
        Edit12->setText(m.SAVETOTRAN_FOLDER);
    ShowListCounters(m);
    {
        const QSignalBlocker b1(SpinBox1), b2(SpinBox2), b3(SPNJPGQUAL);
        SpinBox1->setValue(m.NUMEMAIL_READ);
        // MULTPLYFONT is converted to a number; a value below the spin box's minimum, including a
        // text that is not a number and so gives 0, leaves the box as it is.
        if (m.MULTPLYFONT.toInt() >= SpinBox2->minimum())
            SpinBox2->setValue(m.MULTPLYFONT.toInt());
        SPNJPGQUAL->setValue(m.JPG_QUAL);
    }
    SelectStyle(m.STYLE_NAME);
    // Five styles are not offered on macOS.
    for (int i = 30; i <= 34 && i < ListBox1->count(); ++i)
        ListBox1->item(i)->setHidden(m.MAC_FLG);
    ShowSettings();
    // The progress panel of an earlier backup or restore is hidden on each showing.
    Panel1->hide();
}

// ---------------------------------------------------------------- handlers

void TSetOptn1::ListBox1Click()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item || !Orvane1)
        return;
    // A preview: a style file that cannot be applied leaves the style in force.
    orvane::ApplyStyleFile(Orvane1->STYLE_PATH + item->text() + ".Style");
}

void TSetOptn1::Edit14DblClick()
{
    if (!Orvane1)
        return;
    orvane::FileDialogRequest r;
    r.title = tr("Select ThumbNail Startup Folder");
    r.filter = kPictureFilter;
    r.filterIndex = 9;
    r.fileName = "a";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // The chosen path is cut at its last FILE_DELIM2, and the result is written into the shared
    // state at once, without waiting for OK.
    Edit14->setText(orvane::PathBeforeLast(chosen.files.first(), Orvane1->FILE_DELIM2));
    Orvane1->START_THUMBNAILS = Edit14->text();
}

void TSetOptn1::Edit12DblClick()
{
    if (!Orvane1)
        return;
    orvane::FileDialogRequest r;
    r.title = tr("Select Folder for Mobile Photo Transfers");
    r.fileName = "a";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    Edit12->setText(orvane::PathBeforeLast(chosen.files.first(), Orvane1->FILE_DELIM2));
    // Like the thumbnail folder, the transfer folder reaches the shared state as soon as it is
    // chosen; OKOptions checks it again later.
    Orvane1->SAVETOTRAN_FOLDER = Edit12->text();
}

void TSetOptn1::Edit15DblClick()
{
    if (!Orvane1)
        return;
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = tr("Save Favorites.cds to Public Folder for Photo Album Transfer");
    r.filter = kFavoritesFilter;
    r.fileName = "Favorites.cds";
    r.defaultExt = "cds";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // The current photo album file in the Favorites folder under the root: with root
    // /home/u/Orvane, delimiter / and album Albums.cds it is /home/u/Orvane/Favorites/Albums.cds.
    const QString source = m.ROOTPATH + m.FILE_DELIM + "Favorites" + m.FILE_DELIM + m.CURRENT_PHOTOALBUMFILE;
    const QString target = chosen.files.first();
    if (!QFileInfo(source).isFile()) {
        orvane::services().dialogs->warning(optionsTitle(), tr("There are no Photo Albums to copy yet: \"%1\" does not exist.").arg(source));
        return;
    }
    QString error;
    // canonicalFilePath is empty for a file that does not exist, so a new target is always copied,
    // and only a target that is the source itself is skipped.
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath() &&
        !orvane::CopyFileAtomically(source, target, &error)) {
        orvane::services().dialogs->warning(optionsTitle(), tr("The Photo Albums cannot be copied: %1").arg(error));
        return;
    }
    // The field shows the target even when no copy was needed.
    Edit15->setText(target);
}

void TSetOptn1::CMBUSERSChange()
{
    // An emptied or cleared list gives -1 and emits nothing.
    if (CMBUSERS->currentIndex() >= 0)
        emit computerChosen(CMBUSERS->currentIndex());
}

void TSetOptn1::ConnectBtnClick()
{
    // Without a receiver for the request the button would do nothing, so the user is told why
    // instead.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TSetOptn1::findComputersRequested))) {
        orvane::services().dialogs->warning(
            optionsTitle(), tr("Other Computers cannot be looked for: transfers between Computers are not available in this "
                    "Copy of Orvane."));
        return;
    }
    emit findComputersRequested();
}

void TSetOptn1::SpinBox1Change()
{
    // The three spin box handlers write into the shared state as the value changes; Cancel does
    // not undo them.
    if (Orvane1)
        Orvane1->NUMEMAIL_READ = SpinBox1->value();
}

void TSetOptn1::SpinBox2Change()
{
    if (Orvane1)
        Orvane1->MULTPLYFONT = SpinBox2->value();
}

void TSetOptn1::SPNJPGQUALChange()
{
    if (Orvane1)
        Orvane1->JPG_QUAL = SPNJPGQUAL->value();
}

void TSetOptn1::CHKLANSCOPEChange()
{
    // Only turning the box on asks; turning it off takes effect without a question.
    if (!CHKLANSCOPE->isChecked())
        return;
    const bool yes = orvane::services().dialogs->yesNo(
        optionsTitle(), tr("Other Computers on your Local Network will see your User Name and can offer you Photos and "
                "Files. Find Computers on the Local Network?"));
    // A declined question unchecks the box again, so only a confirmed choice reaches
    // StoreSettings.
    if (!yes)
        CHKLANSCOPE->setChecked(false);
}

void TSetOptn1::HelpBtnClick()
{
    if (!Orvane1)
        return;
    // The flag is set before the help upcall runs, and stays set even when no help upcall is
    // bound.
    Orvane1->FRMOPTIONS_FLG = true;
    if (Orvane1->Upcalls.showHelp)
        Orvane1->Upcalls.showHelp();
}

void TSetOptn1::CancelBtnClick() { reject(); }

void TSetOptn1::OKBtnClick()
{
    if (!Orvane1)
        return;
    try {
        QWidget *tab = TabControl1->currentWidget();
        // The styles and backup pages have their own OK; every other page goes through OKOptions,
        // and only its success closes the window.
        if (tab == TabItem1)
            OKStyles();
        else if (tab == TabItem4)
            OKBackup();
        else if (OKOptions())
            accept();
    } catch (const std::exception &e) {
        // Any standard exception from the page's work is shown as an error and the window stays
        // open.
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
}

void TSetOptn1::OKStyles()
{
    QListWidgetItem *item = ListBox1->currentItem();
    // With no style chosen, OK does nothing and the window stays open.
    if (!item)
        return;
    TOrvane1 &m = *Orvane1;
    m.STYLE_NAME = item->text() + ".Style";
    // The name is stored even when its file is missing; only an existing file is applied.
    if (QFileInfo::exists(m.STYLE_PATH + m.STYLE_NAME))
        orvane::ApplyStyleFile(m.STYLE_PATH + m.STYLE_NAME);
    m.SetColorOptions();
    m.UpDateOptionsFile();
    // The result of saving the settings file is not checked here: the window closes either way.
    StoreSettings();
    accept();
}

bool TSetOptn1::OKOptions()
{
    TOrvane1 &m = *Orvane1;
    // ReceivedFilesFolder gets the typed text and the Pictures folder under the root as its
    // fallback.
    const QString folder = orvane::ReceivedFilesFolder(
        Edit12->text(), m.FILE_DELIM, m.ROOTPATH + m.FILE_DELIM + "Pictures" + m.FILE_DELIM);
    // mkpath also creates every missing parent folder.
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        orvane::services().dialogs->warning(
            optionsTitle(), tr("The Folder \"%1\" for received Files does not exist and cannot be created. Please, "
                    "choose another Folder.").arg(folder));
        TabControl1->setCurrentWidget(TabItem2);
        Edit12->setFocus();
        return false;
    }
    m.VGRIDLINES_FLG = CHKVERTGRID->isChecked();
    m.HGRIDLINES_FLG = CHKHORZGRID->isChecked();
    // The field shows the folder as it was resolved and created, not as it was typed.
    Edit12->setText(folder);
    m.SAVETOTRAN_FOLDER = folder;
    // A folder typed into the field counts as one chosen in its dialog.
    m.START_THUMBNAILS = Edit14->text().trimmed();
    m.LOCAL_USER = Edit13->text();
    m.WKALBCOUNT = ALBCOUNT->value();
    m.WKVIDCOUNT = VIDCOUNT->value();
    m.WKMUSCOUNT = MUSCOUNT->value();
    m.AUTOSAVETRAN_FLG = CHKRMTSAVE->isChecked();
    m.SetColorOptions();
    m.UpDateOptionsFile();
    StoreSettings();
    return true;
}

// ---------------------------------------------------------------- backup and restore

void TSetOptn1::ShowProgress(const QString &text)
{
    Label10->setText(text);
    Panel1->show();
    // Lets the label and panel paint without letting clicks or keys reach the windows during the
    // copying.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSetOptn1::OKBackup()
{
    // With neither radio button checked, OK on the backup page does nothing.
    if (RDBACKREST1->isChecked())
        RunBackup();
    else if (RDBACKREST2->isChecked())
        RunRestore();
}

namespace {

QList<orvane::BackupEntry> tableEntries(const TOrvane1 &m)
{
    // The list of tables both backup and restore work on, built from the current album and slide
    // show file names.
    return orvane::BackupEntries(m.CURRENT_PHOTOALBUMFILE, m.CURRENT_SLIDESHOWFILE, m.CURRENT_SLIDESHOWAUDFILE,
                                 m.CURRENT_SLIDESHOWHDRFILE);
}

QString replaceQuestion(const QString &path)
{
    return TSetOptn1::tr("File: %1 AlreadyExists. Do you want to Replace the File ?").arg(path);
}

} // namespace

void TSetOptn1::RunBackup()
{
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = tr("Select the Folder for the Backup Copies");
    r.fileName = "Backup.d";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // Only the folder of the chosen name is used: each table keeps its own name in it.
    WKFOLDER = orvane::PathBeforeLast(chosen.files.first(), m.FILE_DELIM2);
    ShowProgress(tr("Copying Files"));
    // The options table is written when it is held open with changes.
    if (m.OptionsTable && m.OptionsTable->Active())
        m.OptionsTable->SaveToFile();
    QStringList unreadable;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const orvane::BackupEntry &entry : tableEntries(m)) {
        const QString source = orvane::TableFilePath(m.ROOTPATH, m.FILE_DELIM, entry);
        const QString copy = orvane::BackupCopyPath(WKFOLDER, m.FILE_DELIM, entry);
        if (!QFileInfo(source).isFile())
            continue; // a table the program has not made yet
        if (QFileInfo::exists(copy)) {
            // The wait cursor is lifted while the user answers and set again afterwards.
            QApplication::restoreOverrideCursor();
            const bool replace = orvane::services().dialogs->yesNo(tr("Backup"), replaceQuestion(copy));
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // A declined replacement skips just this table; the rest are still copied.
            if (!replace)
                continue;
        }
        // A damaged table is not copied: its copy could never be restored.
        const QString damaged = orvane::CheckTableFile(source);
        if (!damaged.isEmpty()) {
            unreadable << entry.fileName + ": " + damaged;
            continue;
        }
        QString error;
        // entry.ownerOnly is handed to the copy along with the paths.
        if (!orvane::CopyFileAtomically(source, copy, &error, entry.ownerOnly)) {
            QApplication::restoreOverrideCursor();
            // A failed copy ends the whole backup; tables copied before it stay in the folder.
            Label10->setText(tr(" Files not Copied."));
            orvane::services().dialogs->error(tr("The Backup stopped: %1").arg(error));
            return;
        }
    }
    QApplication::restoreOverrideCursor();
    Label10->setText(tr(" Files Copied."));
    if (!unreadable.isEmpty())
        orvane::services().dialogs->warning(
            tr("Backup"), tr("These Tables cannot be read and were not copied:\n%1").arg(unreadable.join('\n')));
}

void TSetOptn1::RunRestore()
{
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = tr("Select a Backup Copy in the Folder to Restore from");
    r.filter = tr("CDS Files") + "|*.CDS";
    r.fileName = "Restore.d";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    // As in RunBackup, only the folder of the chosen copy is used; PlanRestore looks there for
    // every table's copy.
    WKFOLDER = orvane::PathBeforeLast(chosen.files.first(), m.FILE_DELIM2);
    ShowProgress(tr("Copying Files"));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const orvane::RestorePlan plan = orvane::PlanRestore(WKFOLDER, m.ROOTPATH, m.FILE_DELIM, tableEntries(m));
    QApplication::restoreOverrideCursor();
    // One unusable copy and nothing is replaced: a restore never mixes
    // tables of two moments.
    if (!plan.damaged.isEmpty()) {
        Label10->setText(tr(" Nothing Restored."));
        orvane::services().dialogs->warning(
            tr("Restore"), tr("Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:\n%1")
                               .arg(plan.damaged.join('\n')));
        return;
    }
    // Copies found but not used are named: the label alone would suggest
    // that every table came back.
    const auto reportSkipped = [&plan] {
        if (!plan.skipped.isEmpty())
            orvane::services().dialogs->warning(
                tr("Restore"), tr("These Backup Copies were not restored:\n%1\nOpen the window that makes the Table once "
                                  "(EMail Setup for EMailCfg.cds), then Restore again to bring them back.")
                                   .arg(plan.skipped.join('\n')));
    };
    if (plan.items.isEmpty()) {
        // An empty plan with nothing skipped means no copies were there; with skipped copies it
        // counts as nothing restored.
        Label10->setText(plan.skipped.isEmpty() ? tr(" No Backup Copies found in %1.").arg(WKFOLDER)
                                                : tr(" Nothing Restored."));
        reportSkipped();
        return;
    }
    QList<orvane::RestoreItem> items;
    for (const orvane::RestoreItem &item : plan.items)
        if (!item.targetExists || orvane::services().dialogs->yesNo(tr("Restore"), replaceQuestion(item.target)))
            items << item;
    if (items.isEmpty()) {
        Label10->setText(tr(" Nothing Restored."));
        return;
    }
    QStringList files;
    for (const orvane::RestoreItem &item : items)
        files << item.target;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Whoever holds one of the tables open writes and closes it now, and
    // reads it again afterwards.
    QString error;
    QStringList replaced;
    try {
        // Holders are told in this order: table areas, the main window's upcall, then this
        // window's signal; afterwards the upcall comes before the areas.
        m.forEachArea([&files](TabArea &area) { area.tablesReplacing(files); });
        if (m.Upcalls.tablesReplacing)
            m.Upcalls.tablesReplacing(files);
        emit tablesReplacing(files);
        // The options table is closed when its file is among those to be replaced.
        if (m.OptionsTable && m.OptionsTable->Active() && files.contains(m.OptionsFilePath()))
            m.OptionsTable->Close();
        replaced = orvane::ReplaceFromCopies(items, &error);
    } catch (const std::exception &e) {
        // A table that could not be written before its file was replaced:
        // nothing is replaced, and every holder reads its file again.
        error = QString::fromUtf8(e.what());
    }
    // The after-notices run whether or not the replacement threw or failed, so every holder reads
    // its file again.
    if (m.Upcalls.tablesReplaced)
        m.Upcalls.tablesReplaced(files);
    m.forEachArea([&files](TabArea &area) { area.tablesReplaced(files); });
    emit tablesReplaced(files);
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        // ReplaceFromCopies reports the files it did replace even when it stops with an error,
        // which chooses between the two labels.
        Label10->setText(replaced.isEmpty() ? tr(" Nothing Restored.") : tr(" Some Files Restored."));
        orvane::services().dialogs->error(tr("The Restore stopped: %1").arg(error));
        return;
    }
    // Restored options take effect now: the shared state, this window and
    // the style follow them (the picture in the editor stays), so a later
    // OK cannot write the options of before the restore back.
    if (replaced.contains(m.OptionsFilePath())) {
        // As in OptionsBtnClick, the flag is cleared before the options are opened again.
        m.SKIP_FLG = false;
        m.OpenOptions();
        orvane::ApplyStyleFile(m.STYLE_PATH + m.STYLE_NAME);
        m.SetColorOptions();
        FormShow();
        // FormShow hides the progress panel, so it is shown again here and the final label below
        // stays visible.
        ShowProgress(tr("Copying Files"));
    }
    Label10->setText(tr(" Files Restored."));
    reportSkipped();
}

// ---------------------------------------------------------------- the Options button

void TOrvane1::OptionsBtnClick()
{
    // Before the options window exists the button does nothing.
    if (!SetOptn1)
        return;
    SKIP_FLG = false;
    // The options are opened afresh before every showing, so the window's FormShow sees the stored
    // values.
    OpenOptions();
    orvane::services().dialogs->execModal(*SetOptn1);
}
