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
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using orvane::CloudService;
using orvane::MainTab;

TSetOptn1 *SetOptn1 = nullptr;

namespace {

const QString kTitle = QStringLiteral("Orvane Options");

// The options picture filter (today's formats added after the older rows)
// and the favorites filter of the folder dialogs.
const QString kPictureFilter = orvane::WithNewerPictureRows(QStringLiteral(
    "Bitmap | *.bmp;|Icon | *.ico;|Jpg | *.jpg;|Jpeg | *.jpeg;|Png | *.png;|Gif | *.gif;|Tif | *.tif;|Wmf | "
    "*.wmf;|All Picture Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf"));
const QString kFavoritesFilter = QStringLiteral("Favorites | *.cds");

constexpr CloudService kServices[orvane::kCloudServiceCount] = {CloudService::GooglePhotos, CloudService::Flickr,
                                                                CloudService::Dropbox, CloudService::Facebook};

QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &accessibleName, const QString &hint = {})
{
    return makeControl<QLineEdit>(parent, name, accessibleName, hint);
}

// A check box whose caption wraps in the narrow window: the caption is a
// label beside the box that names it for screen readers and toggles it when
// clicked. row() gives the line that holds both.
QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    auto *row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name) + "Row");
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *check = makeControl<QCheckBox>(row, name, caption, hint);
    auto *label = new QLabel(caption, row);
    label->setObjectName(QString::fromLatin1(name) + "Label");
    label->setWordWrap(true);
    label->setBuddy(check);
    label->setToolTip(hint);
    layout->addWidget(check, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    EventHook::install(label, [check](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && check->isEnabled())
            check->click();
        return false;
    });
    return check;
}

// The line of a check box made by makeCheck.
QWidget *row(QCheckBox *check) { return check->parentWidget(); }

QSpinBox *makeSpin(QWidget *parent, const char *name, const QString &accessibleName, int low, int high, int value)
{
    auto *s = makeControl<QSpinBox>(parent, name, accessibleName, QString());
    s->setRange(low, high);
    s->setValue(value);
    return s;
}

// A page of the tab control whose content scrolls when the window is too
// small for it (the large styles use bigger text).
QWidget *scrollingPage(QWidget *tab)
{
    auto *outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(tab);
    scroll->setObjectName(tab->objectName() + "Scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the content follows the window's width
    scroll->setAccessibleName(tab->accessibleName());
    auto *content = new QWidget(scroll);
    content->setObjectName(tab->objectName() + "Content");
    scroll->setWidget(content);
    outer->addWidget(scroll);
    return content;
}

// A label that names a control for screen readers and moves the focus to it.
QLabel *labelFor(QWidget *parent, const QString &caption, QWidget *buddy)
{
    auto *l = new QLabel(caption, parent);
    l->setBuddy(buddy);
    l->setWordWrap(true);
    return l;
}

// A folder field with the small button that opens its dialog (the field's
// double click does the same).
QWidget *withBrowseButton(QWidget *parent, QLineEdit *edit, QToolButton *&button, const char *name,
                          const QString &what)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(edit, 1);
    button = makeControl<QToolButton>(row, name, "Choose " + what, "Choose " + what + " in a Dialog Box");
    button->setText(QStringLiteral("..."));
    layout->addWidget(button);
    return row;
}

} // namespace

// ---------------------------------------------------------------- create

TSetOptn1::TSetOptn1(QWidget *parent) : QDialog(parent)
{
    SetOptn1 = this;
    setObjectName("SetOptn1");
    setWindowTitle(kTitle);
    resize(332, 573);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    TabControl1 = makeControl<QTabWidget>(this, "TabControl1", "Option pages", QString());
    TabControl1->setTabPosition(QTabWidget::South);
    TabControl1->setStyleSheet(QStringLiteral("QTabBar::tab { min-height: 28px; }"));
    layout->addWidget(TabControl1, 1);
    BuildStylesTab();
    BuildOptionsTab();
    BuildEMailTab();
    BuildBackupTab();
    BuildSharingTab();
    BuildButtons();
    if (Orvane1) {
        Orvane1->OPTIONS_FLG = true;
        CHKVERTGRID->setChecked(Orvane1->VGRIDLINES_FLG);
        CHKHORZGRID->setChecked(Orvane1->HGRIDLINES_FLG);
    }
    ReadSettings();
    TabControl1->setCurrentWidget(TabItem2);
}

void TSetOptn1::ShowListCounters(const TOrvane1 &m)
{
    ALBCOUNT->setValue(m.WKALBCOUNT);
    VIDCOUNT->setValue(m.WKVIDCOUNT);
    MUSCOUNT->setValue(m.WKMUSCOUNT);
}

TSetOptn1::~TSetOptn1()
{
    if (SetOptn1 == this)
        SetOptn1 = nullptr;
}

void TSetOptn1::BuildStylesTab()
{
    TabItem1 = addTabPage(TabControl1, "TabItem1", "Styles");
    auto *styles = new QVBoxLayout(TabItem1);
    ListBox1 = makeControl<QListWidget>(TabItem1, "ListBox1", "Styles", "Select Style for Window");
    ListBox1->setAccessibleDescription(ListBox1->toolTip()); // lists do not read their hint themselves
    ListBox1->addItems(orvane::StyleNames());
    styles->addWidget(ListBox1);
    // A style chosen with the mouse or the arrow keys is shown at once.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        if (!property("selectingStyle").toBool())
            ListBox1Click();
    });
}

void TSetOptn1::BuildOptionsTab()
{
    TabItem2 = addTabPage(TabControl1, "TabItem2", "Options");
    QWidget *page = scrollingPage(TabItem2);
    auto *form = new QVBoxLayout(page);
    form->setSpacing(4);
    auto addLabelled = [&](const QString &caption, QWidget *field, QWidget *buddy) {
        form->addWidget(labelFor(page, caption, buddy));
        form->addWidget(field);
    };

    Edit14 = makeEdit(page, "Edit14", "Startup ThumbNail Folder:",
                      "Folder shown as ThumbNails at Start Up: Double Click to Locate");
    addLabelled("Startup ThumbNail Folder:", withBrowseButton(page, Edit14, Edit14Btn, "Edit14Btn", "ThumbNail Folder"),
                Edit14);
    CMBSLS = makeControl<QComboBox>(page, "CMBSLS", "Startup Slide Show:", "Slide Show selected at Start Up");
    addLabelled("Startup Slide Show:", CMBSLS, CMBSLS);
    CMBPHOTOALB = makeControl<QComboBox>(page, "CMBPHOTOALB", "Startup Photo Album:", "Photo Album selected at Start Up");
    addLabelled("Startup Photo Album:", CMBPHOTOALB, CMBPHOTOALB);
    Edit12 = makeEdit(page, "Edit12", "Save Phone Photos To Folder:",
                      "Folder for Photos and Files received from other Computers: Double Click to Locate");
    addLabelled("Save Phone Photos To Folder:",
                withBrowseButton(page, Edit12, Edit12Btn, "Edit12Btn", "Folder for Received Files"), Edit12);
    CHKRMTSAVE = makeCheck(page, "CHKRMTSAVE", "Automatically Save Transfered Files to above Location");
    form->addWidget(row(CHKRMTSAVE));

    // Other computers found on the network: filled by the transfers between computers.
    CMBUSERS = makeControl<QComboBox>(page, "CMBUSERS", "Other Computers",
                                      "Other Computers running Orvane found on the Network");
    ConnectBtn = makeControl<QPushButton>(page, "ConnectBtn", "Connect",
                                          "Look again for other Computers running Orvane", "Connect");
    auto *users = new QHBoxLayout;
    users->addWidget(CMBUSERS, 1);
    users->addWidget(ConnectBtn);
    form->addWidget(labelFor(page, "Other Computers:", CMBUSERS));
    form->addLayout(users);
    Edit13 = makeEdit(page, "Edit13", "Enter User Name Visible to other Users", "Enter User Name Visible to other Users");
    Edit13->setMaxLength(25);
    addLabelled("Enter User Name Visible to other Users", Edit13, Edit13);

    ALBCOUNT = makeSpin(page, "ALBCOUNT", "Album List Counter", 1, 32000, 1);
    VIDCOUNT = makeSpin(page, "VIDCOUNT", "Video List Counter", 1, 32000, 1);
    MUSCOUNT = makeSpin(page, "MUSCOUNT", "Music List Counter", 1, 32000, 1);
    for (QSpinBox *s : {ALBCOUNT, VIDCOUNT, MUSCOUNT})
        s->setToolTip("Album / Video / Music List Counter");
    auto *counters = new QHBoxLayout;
    for (QSpinBox *s : {ALBCOUNT, VIDCOUNT, MUSCOUNT})
        counters->addWidget(s);
    form->addWidget(labelFor(page, "Album / Video / Music List Counter", ALBCOUNT));
    form->addLayout(counters);

    Edit15 = makeEdit(page, "Edit15", "Copy Favorites to Folder for Upload Sharing:",
                      "Double Click to Save a Copy of the Photo Albums in a Folder you Share");
    Edit15->setReadOnly(true);
    addLabelled("Copy Favorites to Folder for Upload Sharing:",
                withBrowseButton(page, Edit15, Edit15Btn, "Edit15Btn", "Folder for the Copy of Favorites"), Edit15);
    CHKQKSTOF = makeCheck(page, "CHKQKSTOF", "Do Not Display Quick Start Window on Start Up.");
    form->addWidget(row(CHKQKSTOF));
    SpinBox2 = makeSpin(page, "SpinBox2", "Select Font Size for Printout:", 2, 7, 3);
    addLabelled("Select Font Size for Printout:", SpinBox2, SpinBox2);
    SPNJPGQUAL = makeSpin(page, "SPNJPGQUAL", "Select JPG Save Quality:", 10, 100, 100);
    SPNJPGQUAL->hide();
    auto *hint = new QLabel("Double Click Folder Fields for Dialog Box to Locate.", page);
    hint->setObjectName("Label11");
    hint->setWordWrap(true);
    form->addWidget(hint);
    form->addStretch(1);

    EventHook::install(Edit14, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonDblClick)
            Edit14DblClick();
        return false;
    });
    EventHook::install(Edit12, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonDblClick)
            Edit12DblClick();
        return false;
    });
    EventHook::install(Edit15, [this](QEvent *e) {
        if (e->type() == QEvent::MouseButtonDblClick)
            Edit15DblClick();
        return false;
    });
    connect(Edit14Btn, &QToolButton::clicked, this, &TSetOptn1::Edit14DblClick);
    connect(Edit12Btn, &QToolButton::clicked, this, &TSetOptn1::Edit12DblClick);
    connect(Edit15Btn, &QToolButton::clicked, this, &TSetOptn1::Edit15DblClick);
    connect(CMBUSERS, &QComboBox::activated, this, &TSetOptn1::CMBUSERSChange);
    connect(ConnectBtn, &QPushButton::clicked, this, &TSetOptn1::ConnectBtnClick);
    connect(SpinBox2, &QSpinBox::valueChanged, this, &TSetOptn1::SpinBox2Change);
    connect(SPNJPGQUAL, &QSpinBox::valueChanged, this, &TSetOptn1::SPNJPGQUALChange);
}

void TSetOptn1::BuildEMailTab()
{
    TabItem3 = addTabPage(TabControl1, "TabItem3", "EMail");
    QWidget *page = scrollingPage(TabItem3);
    auto *form = new QVBoxLayout(page);
    form->setSpacing(4);
    Edit1 = makeEdit(page, "Edit1", "From EMail Address:");
    form->addWidget(labelFor(page, "From EMail Address:", Edit1));
    form->addWidget(Edit1);
    QLineEdit **to[] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "Edit" + QByteArray::number(i + 2);
        *to[i] = makeEdit(page, name.constData(), QStringLiteral("To EMail Address %1").arg(i + 1));
        if (i == 0)
            form->addWidget(labelFor(page, "To EMail Addresses:", *to[i]));
        form->addWidget(*to[i]);
    }
    CHKTOEMAIL = makeCheck(page, "CHKTOEMAIL", "Automatically Fill To EMail Address with above Addresses");
    form->addWidget(row(CHKTOEMAIL));
    SpinBox1 = makeSpin(page, "SpinBox1", "Select Number of EMails to Read on Receive", 0, 1000, 10);
    form->addWidget(labelFor(page, "Select Number of EMails to Read on Receive", SpinBox1));
    form->addWidget(SpinBox1);
    CHKHORZGRID = makeCheck(page, "CHKHORZGRID", "Use Horizontal Grid Lines");
    CHKVERTGRID = makeCheck(page, "CHKVERTGRID", "Use Vertical Grid Lines");
    form->addWidget(row(CHKHORZGRID));
    form->addWidget(row(CHKVERTGRID));
    form->addStretch(1);
    row(CHKHORZGRID)->hide();
    row(CHKVERTGRID)->hide();
    TabControl1->setTabVisible(TabControl1->indexOf(TabItem3), false);
    connect(SpinBox1, &QSpinBox::valueChanged, this, &TSetOptn1::SpinBox1Change);
}

void TSetOptn1::BuildBackupTab()
{
    TabItem4 = addTabPage(TabControl1, "TabItem4", "Backup");
    auto *layout = new QVBoxLayout(TabItem4);
    GroupBox1 = makeControl<QGroupBox>(TabItem4, "GroupBox1", "Backup or Restore All Files", QString(),
                                       " Backup or Restore All Files ");
    auto *group = new QVBoxLayout(GroupBox1);
    RDBACKREST1 = makeControl<QRadioButton>(GroupBox1, "RDBACKREST1", "Backup All Orvane Files",
                                            "Copy every Orvane Table to a Folder you choose", "Backup All Orvane Files");
    RDBACKREST2 = makeControl<QRadioButton>(GroupBox1, "RDBACKREST2", "Restore All Orvane Files",
                                            "Replace the Orvane Tables by their Copies in a Folder you choose",
                                            "Restore All Orvane Files");
    RDBACKREST1->setChecked(true);
    group->addWidget(RDBACKREST1);
    group->addWidget(RDBACKREST2);
    layout->addWidget(GroupBox1);
    auto *explain = new QLabel("Choose Backup or Restore, then press OK and select the Folder of the Copies.", TabItem4);
    explain->setObjectName("Label12");
    explain->setWordWrap(true);
    layout->addWidget(explain);
    Panel1 = new QWidget(TabItem4);
    Panel1->setObjectName("Panel1");
    auto *panel = new QVBoxLayout(Panel1);
    Label10 = new QLabel("Copying Files", Panel1);
    Label10->setObjectName("Label10");
    Label10->setWordWrap(true);
    Label10->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->addWidget(Label10);
    layout->addWidget(Panel1);
    Panel1->hide();
    layout->addStretch(1);
}

void TSetOptn1::BuildSharingTab()
{
    TabItem5 = addTabPage(TabControl1, "TabItem5", "Sharing");
    QWidget *page = scrollingPage(TabItem5);
    auto *layout = new QVBoxLayout(page);

    auto *lan = makeControl<QGroupBox>(page, "GRPLAN", "Local Network", QString(), " Local Network ");
    auto *lanLayout = new QVBoxLayout(lan);
    CHKLANSCOPE = makeCheck(lan, "CHKLANSCOPE", "Find Computers on the Local Network",
                            "Off: only other copies of Orvane on this Computer are found");
    CHKLANCONFIRM = makeCheck(lan, "CHKLANCONFIRM", "Confirm the Code of each new Computer",
                              "Transfers with a Computer of the Local Network start after you confirmed the same "
                              "Code on both Computers");
    lanLayout->addWidget(row(CHKLANSCOPE));
    lanLayout->addWidget(row(CHKLANCONFIRM));
    layout->addWidget(lan);
    connect(CHKLANSCOPE, &QCheckBox::clicked, this, &TSetOptn1::CHKLANSCOPEChange);

    auto *cloud = makeControl<QGroupBox>(page, "GRPCLOUD", "Cloud Application Keys", QString(),
                                         " Cloud Application Keys ");
    auto *cloudLayout = new QVBoxLayout(cloud);
    for (int i = 0; i < orvane::kCloudServiceCount; ++i) {
        const QString service = orvane::CloudServiceName(kServices[i]);
        const QByteArray id = orvane::CloudServiceKey(kServices[i]).toLatin1();
        CloudKeys[size_t(i)].key = makeEdit(cloud, ("EDT" + id + "KEY").constData(), service + " Key:",
                                            "The Application Key (Client ID) you received from " + service);
        CloudKeys[size_t(i)].secret = makeEdit(cloud, ("EDT" + id + "SECRET").constData(), service + " Secret:",
                                               "The Application Secret you received from " + service);
        CloudKeys[size_t(i)].secret->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        cloudLayout->addWidget(labelFor(cloud, service + " Key:", CloudKeys[size_t(i)].key));
        cloudLayout->addWidget(CloudKeys[size_t(i)].key);
        cloudLayout->addWidget(labelFor(cloud, service + " Secret:", CloudKeys[size_t(i)].secret));
        cloudLayout->addWidget(CloudKeys[size_t(i)].secret);
    }
    layout->addWidget(cloud);

    auto *mail = makeControl<QGroupBox>(page, "GRPMAILPW", "EMail Passwords", QString(), " EMail Passwords ");
    auto *mailLayout = new QVBoxLayout(mail);
    CHKKEYRING = makeCheck(mail, "CHKKEYRING", "Keep EMail Passwords in the System Keyring",
                           "When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds");
    mailLayout->addWidget(row(CHKKEYRING));
    layout->addWidget(mail);
    layout->addStretch(1);
}

void TSetOptn1::BuildButtons()
{
    auto *row = new QHBoxLayout;
    OKBtn = makeControl<QPushButton>(this, "OKBtn", "OK", "Save Options for Tab or run Backup/Restore", "OK");
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", "Cancel", "Close Options Window", "Cancel");
    HelpBtn = makeControl<QPushButton>(this, "HelpBtn", "Help", "Help with Options", "Help");
    OKBtn->setDefault(true);
    row->addWidget(OKBtn);
    row->addStretch(1);
    row->addWidget(CancelBtn);
    row->addStretch(1);
    row->addWidget(HelpBtn);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(OKBtn, &QPushButton::clicked, this, &TSetOptn1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSetOptn1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSetOptn1::HelpBtnClick);
}

QList<QLineEdit *> TSetOptn1::ToAddressEdits() const
{
    return {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11};
}

int TSetOptn1::SelectStyle(const QString &styleFileName)
{
    const QString base = styleFileName.left(qMax(0, styleFileName.size() - 6));
    setProperty("selectingStyle", true); // no preview: the style is in force already
    for (int i = 0; i < ListBox1->count(); ++i) {
        if (ListBox1->item(i)->text() == base) {
            ListBox1->setCurrentRow(i);
            break;
        }
    }
    setProperty("selectingStyle", false);
    return ListBox1->currentRow();
}

// ---------------------------------------------------------------- settings file

QString TSetOptn1::SettingsFilePath() const
{
    return Orvane1 ? Orvane1->ROOTPATH + Orvane1->FILE_DELIM + orvane::kSettingsFileName
                   : QString::fromLatin1(orvane::kSettingsFileName);
}

void TSetOptn1::ReadSettings()
{
    const orvane::SettingsRead read = orvane::ReadProgramSettings(SettingsFilePath());
    if (!read.error.isEmpty() && !m_warnedSettings) {
        m_warnedSettings = true;
        orvane::services().dialogs->warning(
            kTitle, QStringLiteral("The settings file \"%1\" cannot be read (%2). Orvane uses the default settings "
                                   "and leaves the file as it is until you confirm the options.")
                        .arg(SettingsFilePath(), read.error));
    }
    Settings = read.settings;
    // The print font size and the number of mails stay as the program starts
    // them until the user has chosen them once.
    if (Orvane1) {
        if (Settings.printFontSize > 0)
            Orvane1->MULTPLYFONT = Settings.printFontSize;
        if (Settings.mailsToRead >= 0)
            Orvane1->NUMEMAIL_READ = Settings.mailsToRead;
    }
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
    for (int i = 0; i < orvane::kCloudServiceCount; ++i) {
        CloudKeys[size_t(i)].key->setText(Settings.keys(kServices[i]).key);
        CloudKeys[size_t(i)].secret->setText(Settings.keys(kServices[i]).secret);
    }
}

bool TSetOptn1::StoreSettings()
{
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
    QString error;
    if (!orvane::WriteProgramSettings(SettingsFilePath(), s, &error)) {
        orvane::services().dialogs->warning(kTitle, "The settings cannot be saved: " + error);
        return false;
    }
    Settings = s;
    return true;
}

// ---------------------------------------------------------------- show

void TSetOptn1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

namespace {

// A combo of a main window tab, found by its name on the tab's page.
QComboBox *mainTabCombo(MainTab tab, const char *name)
{
    if (!Orvane1 || !Orvane1->TabControl1)
        return nullptr;
    QWidget *page = Orvane1->TabControl1->widget(static_cast<int>(tab));
    return page ? page->findChild<QComboBox *>(QString::fromLatin1(name)) : nullptr;
}

void copyItems(const QComboBox *from, QComboBox *to, const QString &select)
{
    to->clear();
    if (from)
        for (int i = 0; i < from->count(); ++i)
            to->addItem(from->itemText(i));
    to->setCurrentIndex(to->findText(select, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

void TSetOptn1::FormShow()
{
    if (!Orvane1)
        return;
    TOrvane1 &m = *Orvane1;
    copyItems(mainTabCombo(MainTab::SlideShow, "CMBSLS"), CMBSLS, m.START_SLIDESHOW);
    copyItems(mainTabCombo(MainTab::ThumbNails, "CMBFAVORITES"), CMBPHOTOALB, m.START_FAVORITES);
    if (Edit12->text().trimmed().isEmpty())
        Edit12->setText(m.SAVETOTRAN_FOLDER);
    ShowListCounters(m);
    {
        const QSignalBlocker b1(SpinBox1), b2(SpinBox2), b3(SPNJPGQUAL);
        SpinBox1->setValue(m.NUMEMAIL_READ);
        if (m.MULTPLYFONT.toInt() >= SpinBox2->minimum())
            SpinBox2->setValue(m.MULTPLYFONT.toInt());
        SPNJPGQUAL->setValue(m.JPG_QUAL);
    }
    SelectStyle(m.STYLE_NAME);
    // Five styles are not offered on macOS.
    for (int i = 30; i <= 34 && i < ListBox1->count(); ++i)
        ListBox1->item(i)->setHidden(m.MAC_FLG);
    ShowSettings();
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
    r.title = "Select ThumbNail Startup Folder";
    r.filter = kPictureFilter;
    r.filterIndex = 9;
    r.fileName = "a";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    Edit14->setText(orvane::PathBeforeLast(chosen.files.first(), Orvane1->FILE_DELIM2));
    Orvane1->START_THUMBNAILS = Edit14->text();
}

void TSetOptn1::Edit12DblClick()
{
    if (!Orvane1)
        return;
    orvane::FileDialogRequest r;
    r.title = "Select Folder for Mobile Photo Transfers";
    r.fileName = "a";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    Edit12->setText(orvane::PathBeforeLast(chosen.files.first(), Orvane1->FILE_DELIM2));
    Orvane1->SAVETOTRAN_FOLDER = Edit12->text();
}

void TSetOptn1::Edit15DblClick()
{
    if (!Orvane1)
        return;
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = "Save Favorites.cds to Public Folder for Photo Album Transfer";
    r.filter = kFavoritesFilter;
    r.fileName = "Favorites.cds";
    r.defaultExt = "cds";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QString source = m.ROOTPATH + m.FILE_DELIM + "Favorites" + m.FILE_DELIM + m.CURRENT_PHOTOALBUMFILE;
    const QString target = chosen.files.first();
    if (!QFileInfo(source).isFile()) {
        orvane::services().dialogs->warning(kTitle, "There are no Photo Albums to copy yet: \"" + source +
                                                        "\" does not exist.");
        return;
    }
    QString error;
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath() &&
        !orvane::CopyFileAtomically(source, target, &error)) {
        orvane::services().dialogs->warning(kTitle, "The Photo Albums cannot be copied: " + error);
        return;
    }
    Edit15->setText(target);
}

void TSetOptn1::CMBUSERSChange()
{
    if (CMBUSERS->currentIndex() >= 0)
        emit computerChosen(CMBUSERS->currentIndex());
}

void TSetOptn1::ConnectBtnClick()
{
    if (!isSignalConnected(QMetaMethod::fromSignal(&TSetOptn1::findComputersRequested))) {
        orvane::services().dialogs->warning(
            kTitle, "Other Computers cannot be looked for: transfers between Computers are not available in this "
                    "Copy of Orvane.");
        return;
    }
    emit findComputersRequested();
}

void TSetOptn1::SpinBox1Change()
{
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
    if (!CHKLANSCOPE->isChecked())
        return;
    const bool yes = orvane::services().dialogs->yesNo(
        kTitle, "Other Computers on your Local Network will see your User Name and can offer you Photos and "
                "Files. Find Computers on the Local Network?");
    if (!yes)
        CHKLANSCOPE->setChecked(false);
}

void TSetOptn1::HelpBtnClick()
{
    if (!Orvane1)
        return;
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
        if (tab == TabItem1)
            OKStyles();
        else if (tab == TabItem4)
            OKBackup();
        else if (OKOptions())
            accept();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
}

void TSetOptn1::OKStyles()
{
    QListWidgetItem *item = ListBox1->currentItem();
    if (!item)
        return;
    TOrvane1 &m = *Orvane1;
    m.STYLE_NAME = item->text() + ".Style";
    if (QFileInfo::exists(m.STYLE_PATH + m.STYLE_NAME))
        orvane::ApplyStyleFile(m.STYLE_PATH + m.STYLE_NAME);
    m.SetColorOptions();
    m.UpDateOptionsFile();
    StoreSettings();
    accept();
}

bool TSetOptn1::OKOptions()
{
    TOrvane1 &m = *Orvane1;
    const QString folder = orvane::ReceivedFilesFolder(
        Edit12->text(), m.FILE_DELIM, m.ROOTPATH + m.FILE_DELIM + "Pictures" + m.FILE_DELIM);
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) {
        orvane::services().dialogs->warning(
            kTitle, "The Folder \"" + folder + "\" for received Files does not exist and cannot be created. Please, "
                    "choose another Folder.");
        TabControl1->setCurrentWidget(TabItem2);
        Edit12->setFocus();
        return false;
    }
    m.VGRIDLINES_FLG = CHKVERTGRID->isChecked();
    m.HGRIDLINES_FLG = CHKHORZGRID->isChecked();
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
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TSetOptn1::OKBackup()
{
    if (RDBACKREST1->isChecked())
        RunBackup();
    else if (RDBACKREST2->isChecked())
        RunRestore();
}

namespace {

QList<orvane::BackupEntry> tableEntries(const TOrvane1 &m)
{
    return orvane::BackupEntries(m.CURRENT_PHOTOALBUMFILE, m.CURRENT_SLIDESHOWFILE, m.CURRENT_SLIDESHOWAUDFILE,
                                 m.CURRENT_SLIDESHOWHDRFILE);
}

QString replaceQuestion(const QString &path)
{
    return "File: " + path + " AlreadyExists. Do you want to Replace the File ?";
}

} // namespace

void TSetOptn1::RunBackup()
{
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = "Select the Folder for the Backup Copies";
    r.fileName = "Backup.d";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->saveFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    WKFOLDER = orvane::PathBeforeLast(chosen.files.first(), m.FILE_DELIM2);
    ShowProgress("Copying Files");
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
            QApplication::restoreOverrideCursor();
            const bool replace = orvane::services().dialogs->yesNo("Backup", replaceQuestion(copy));
            QApplication::setOverrideCursor(Qt::WaitCursor);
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
        if (!orvane::CopyFileAtomically(source, copy, &error, entry.ownerOnly)) {
            QApplication::restoreOverrideCursor();
            Label10->setText(" Files not Copied.");
            orvane::services().dialogs->error("The Backup stopped: " + error);
            return;
        }
    }
    QApplication::restoreOverrideCursor();
    Label10->setText(" Files Copied.");
    if (!unreadable.isEmpty())
        orvane::services().dialogs->warning(
            "Backup", "These Tables cannot be read and were not copied:\n" + unreadable.join('\n'));
}

void TSetOptn1::RunRestore()
{
    TOrvane1 &m = *Orvane1;
    orvane::FileDialogRequest r;
    r.title = "Select a Backup Copy in the Folder to Restore from";
    r.filter = "CDS Files|*.CDS";
    r.fileName = "Restore.d";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    WKFOLDER = orvane::PathBeforeLast(chosen.files.first(), m.FILE_DELIM2);
    ShowProgress("Copying Files");
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const orvane::RestorePlan plan = orvane::PlanRestore(WKFOLDER, m.ROOTPATH, m.FILE_DELIM, tableEntries(m));
    QApplication::restoreOverrideCursor();
    // One unusable copy and nothing is replaced: a restore never mixes
    // tables of two moments.
    if (!plan.damaged.isEmpty()) {
        Label10->setText(" Nothing Restored.");
        orvane::services().dialogs->warning(
            "Restore", "Nothing was restored, your Tables are unchanged. These Backup Copies cannot be read:\n" +
                           plan.damaged.join('\n'));
        return;
    }
    // Copies found but not used are named: the label alone would suggest
    // that every table came back.
    const auto reportSkipped = [&plan] {
        if (!plan.skipped.isEmpty())
            orvane::services().dialogs->warning(
                "Restore", "These Backup Copies were not restored:\n" + plan.skipped.join('\n') +
                               "\nOpen the window that makes the Table once (EMail Setup for EMailCfg.cds), then "
                               "Restore again to bring them back.");
    };
    if (plan.items.isEmpty()) {
        Label10->setText(plan.skipped.isEmpty() ? " No Backup Copies found in " + WKFOLDER + "."
                                                : QStringLiteral(" Nothing Restored."));
        reportSkipped();
        return;
    }
    QList<orvane::RestoreItem> items;
    for (const orvane::RestoreItem &item : plan.items)
        if (!item.targetExists || orvane::services().dialogs->yesNo("Restore", replaceQuestion(item.target)))
            items << item;
    if (items.isEmpty()) {
        Label10->setText(" Nothing Restored.");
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
        m.forEachArea([&files](TabArea &area) { area.tablesReplacing(files); });
        if (m.Upcalls.tablesReplacing)
            m.Upcalls.tablesReplacing(files);
        emit tablesReplacing(files);
        if (m.OptionsTable && m.OptionsTable->Active() && files.contains(m.OptionsFilePath()))
            m.OptionsTable->Close();
        replaced = orvane::ReplaceFromCopies(items, &error);
    } catch (const std::exception &e) {
        // A table that could not be written before its file was replaced:
        // nothing is replaced, and every holder reads its file again.
        error = QString::fromUtf8(e.what());
    }
    if (m.Upcalls.tablesReplaced)
        m.Upcalls.tablesReplaced(files);
    m.forEachArea([&files](TabArea &area) { area.tablesReplaced(files); });
    emit tablesReplaced(files);
    QApplication::restoreOverrideCursor();
    if (!error.isEmpty()) {
        Label10->setText(replaced.isEmpty() ? " Nothing Restored." : " Some Files Restored.");
        orvane::services().dialogs->error("The Restore stopped: " + error);
        return;
    }
    // Restored options take effect now: the shared state, this window and
    // the style follow them (the picture in the editor stays), so a later
    // OK cannot write the options of before the restore back.
    if (replaced.contains(m.OptionsFilePath())) {
        m.SKIP_FLG = false;
        m.OpenOptions();
        orvane::ApplyStyleFile(m.STYLE_PATH + m.STYLE_NAME);
        m.SetColorOptions();
        FormShow();
        ShowProgress("Copying Files");
    }
    Label10->setText(" Files Restored.");
    reportSkipped();
}

// ---------------------------------------------------------------- the Options button

void TOrvane1::OptionsBtnClick()
{
    if (!SetOptn1)
        return;
    SKIP_FLG = false;
    OpenOptions();
    orvane::services().dialogs->execModal(*SetOptn1);
}
