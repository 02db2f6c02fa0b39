// The options window's pages: the controls of each tab and the buttons
// below them, made once when the window is created. The handlers and the
// settings they show are in TSetOptn1.cpp.
#include "core/TSetOptn1.h"
#include "engines/core/Translations.h"
#include "core/Services.h"

#include "engines/core/ProgramSettings.h"
#include "engines/core/MainWindowRules.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Only a shorthand for makeControl with an optional empty hint, so every line edit of the pages
// gets its object name, accessible name and tooltip in one call.
QLineEdit *makeEdit(QWidget *parent, const char *name, const QString &accessibleName, const QString &hint = {})
{
    return makeControl<QLineEdit>(parent, name, accessibleName, hint);
}

// A check box whose caption wraps in the narrow window: the caption is a
// label beside the box that names it for screen readers and toggles it when
// clicked. row() gives the line that holds both.
QCheckBox *makeCheck(QWidget *parent, const char *name, const QString &caption, const QString &hint = {})
{
    // The row is the check box's parent, which is what row() relies on; its object name is the
    // check's name plus "Row" so the pair can still be found by name.
    auto *row = new QWidget(parent);
    row->setObjectName(QString::fromLatin1(name) + "Row");
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    // The caption goes to the box only as its accessible name; the visible text is the wrapping
    // label beside it.
    auto *check = makeControl<QCheckBox>(row, name, caption, hint);
    auto *label = new QLabel(caption, row);
    label->setObjectName(QString::fromLatin1(name) + "Label");
    label->setWordWrap(true);
    label->setBuddy(check);
    label->setToolTip(hint);
    layout->addWidget(check, 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    // A QLabel does not pass its clicks to its buddy, so this hook toggles the box itself, and
    // only while the box is enabled. check->click() also emits clicked, so handlers connected to
    // clicked run for label clicks too.
    EventHook::install(label, [check](QEvent *e) {
        if (e->type() == QEvent::MouseButtonRelease && check->isEnabled())
            check->click();
        // Returning false lets the label handle the event as usual.
        return false;
    });
    return check;
}

// The line of a check box made by makeCheck.
QWidget *row(QCheckBox *check) { return check->parentWidget(); }

// The range is set before the value: a QSpinBox starts at 0..99, so setting the value first would
// clamp SPNJPGQUAL's 100 to 99 before its 10..100 range applied.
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
    // The tab holds only the scroll area, with no margins; callers put their own layout on the
    // returned content widget.
    auto *outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(tab);
    scroll->setObjectName(tab->objectName() + "Scroll");
    // A resizable scroll area stretches the content to the viewport, so the pages' addStretch
    // fills the height and scrolling starts only when the content cannot shrink further.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the content follows the window's width
    // The scroll area takes the tab's accessible name, since it is what screen readers meet first
    // inside the page.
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
    // The buddy gets the focus when the label's shortcut is used and is the control the label
    // names for screen readers; wrapping keeps long captions inside the window.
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
    // The edit takes all the spare width (stretch 1) and the button keeps its natural size.
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(edit, 1);
    // The button is returned through the reference, so the caller's member (Edit14Btn and the
    // others) is set here.
    button = makeControl<QToolButton>(row, name, QCoreApplication::translate("TSetOptn1", "Choose %1").arg(what),
                                      QCoreApplication::translate("TSetOptn1", "Choose %1 in a Dialog Box").arg(what));
    button->setText(QStringLiteral("..."));
    layout->addWidget(button);
    return row;
}

} // namespace

void TSetOptn1::BuildStylesTab()
{
    // Each Build function adds its page with addTabPage, so the tabs appear in the order these
    // functions are called.
    TabItem1 = addTabPage(TabControl1, "TabItem1", tr("Styles"));
    auto *styles = new QVBoxLayout(TabItem1);
    ListBox1 = makeControl<QListWidget>(TabItem1, "ListBox1", tr("Styles"), tr("Select Style for Window"));
    // The hint is copied into the accessible description as well as the tooltip.
    ListBox1->setAccessibleDescription(ListBox1->toolTip()); // lists do not read their hint themselves
    // Rows follow StyleNames() order; SelectStyle compares the names of these rows.
    ListBox1->addItems(orvane::StyleNames());
    styles->addWidget(ListBox1);
    // A style chosen with the mouse or the arrow keys is shown at once.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] {
        // While the dialog's dynamic property "selectingStyle" is true, a row change does not call
        // ListBox1Click, so code that sets the property around a selection can move the row
        // without applying that style.
        if (!property("selectingStyle").toBool())
            ListBox1Click();
    });
}

void TSetOptn1::BuildOptionsTab()
{
    TabItem2 = addTabPage(TabControl1, "TabItem2", tr("Options"));
    QWidget *page = scrollingPage(TabItem2);
    auto *form = new QVBoxLayout(page);
    form->setSpacing(4);
    // The label goes above the field; buddy is separate from field because a folder field is
    // placed as a row with its button, while the label must point at the edit inside it.
    auto addLabelled = [&](const QString &caption, QWidget *field, QWidget *buddy) {
        form->addWidget(labelFor(page, caption, buddy));
        form->addWidget(field);
    };

    Edit14 = makeEdit(page, "Edit14", tr("Startup ThumbNail Folder:"),
                      tr("Folder shown as ThumbNails at Start Up: Double Click to Locate"));
    // Edit14 is the buddy, not the row returned by withBrowseButton, so the label's focus lands on
    // the text field.
    addLabelled(tr("Startup ThumbNail Folder:"), withBrowseButton(page, Edit14, Edit14Btn, "Edit14Btn", tr("ThumbNail Folder")),
                Edit14);
    CMBSLS = makeControl<QComboBox>(page, "CMBSLS", tr("Startup Slide Show:"), tr("Slide Show selected at Start Up"));
    addLabelled(tr("Startup Slide Show:"), CMBSLS, CMBSLS);
    CMBPHOTOALB = makeControl<QComboBox>(page, "CMBPHOTOALB", tr("Startup Photo Album:"), tr("Photo Album selected at Start Up"));
    addLabelled(tr("Startup Photo Album:"), CMBPHOTOALB, CMBPHOTOALB);
    Edit12 = makeEdit(page, "Edit12", tr("Save Phone Photos To Folder:"),
                      tr("Folder for Photos and Files received from other Computers: Double Click to Locate"));
    addLabelled(tr("Save Phone Photos To Folder:"),
                withBrowseButton(page, Edit12, Edit12Btn, "Edit12Btn", tr("Folder for Received Files")), Edit12);
    CHKRMTSAVE = makeCheck(page, "CHKRMTSAVE", tr("Automatically Save Transfered Files to above Location"));
    form->addWidget(row(CHKRMTSAVE));

    // Other computers found on the network: filled by the transfers between computers.
    CMBUSERS = makeControl<QComboBox>(page, "CMBUSERS", tr("Other Computers"),
                                      tr("Other Computers running Orvane found on the Network"));
    // The last argument is the button's visible text; the two before are its accessible name and
    // tooltip.
    ConnectBtn = makeControl<QPushButton>(page, "ConnectBtn", tr("Connect"),
                                          tr("Look again for other Computers running Orvane"), tr("Connect"));
    auto *users = new QHBoxLayout;
    users->addWidget(CMBUSERS, 1);
    users->addWidget(ConnectBtn);
    form->addWidget(labelFor(page, tr("Other Computers:"), CMBUSERS));
    form->addLayout(users);
    Edit13 = makeEdit(page, "Edit13", tr("Enter User Name Visible to other Users"), tr("Enter User Name Visible to other Users"));
    // The user name is cut at 25 characters while it is typed.
    Edit13->setMaxLength(25);
    addLabelled(tr("Enter User Name Visible to other Users"), Edit13, Edit13);

    // All three counters start at 1 within 1..32000; the values of the shared state are put in
    // later by ShowListCounters.
    ALBCOUNT = makeSpin(page, "ALBCOUNT", tr("Album List Counter"), 1, 32000, 1);
    VIDCOUNT = makeSpin(page, "VIDCOUNT", tr("Video List Counter"), 1, 32000, 1);
    MUSCOUNT = makeSpin(page, "MUSCOUNT", tr("Music List Counter"), 1, 32000, 1);
    // The three spin boxes share one tooltip and one label, whose buddy is ALBCOUNT only.
    for (QSpinBox *s : {ALBCOUNT, VIDCOUNT, MUSCOUNT})
        s->setToolTip(tr("Album / Video / Music List Counter"));
    auto *counters = new QHBoxLayout;
    for (QSpinBox *s : {ALBCOUNT, VIDCOUNT, MUSCOUNT})
        counters->addWidget(s);
    form->addWidget(labelFor(page, tr("Album / Video / Music List Counter"), ALBCOUNT));
    form->addLayout(counters);

    Edit15 = makeEdit(page, "Edit15", tr("Copy Favorites to Folder for Upload Sharing:"),
                      tr("Double Click to Save a Copy of the Photo Albums in a Folder you Share"));
    // Read-only, so Edit15 changes only through its dialog (double click or the button beside it).
    Edit15->setReadOnly(true);
    addLabelled(tr("Copy Favorites to Folder for Upload Sharing:"),
                withBrowseButton(page, Edit15, Edit15Btn, "Edit15Btn", tr("Folder for the Copy of Favorites")), Edit15);
    CHKQKSTOF = makeCheck(page, "CHKQKSTOF", tr("Do Not Display Quick Start Window on Start Up."));
    form->addWidget(row(CHKQKSTOF));
    // The printout font size runs from 2 to 7 and starts at 3.
    SpinBox2 = makeSpin(page, "SpinBox2", tr("Select Font Size for Printout:"), 2, 7, 3);
    addLabelled(tr("Select Font Size for Printout:"), SpinBox2, SpinBox2);
    // Hidden, yet built and connected below, so its value and SPNJPGQUALChange are still there for
    // code that reads or sets it.
    SPNJPGQUAL = makeSpin(page, "SPNJPGQUAL", tr("Select JPG Save Quality:"), 10, 100, 100);
    SPNJPGQUAL->hide();
    // The languages by their own names; the stored value is the code.
    CMBLANGUAGE = makeControl<QComboBox>(page, "CMBLANGUAGE", tr("Language:"),
                                         tr("The language of Orvane's windows, from its next start"));
    // The first entry carries an empty string as its data, the others a language code, so a stored
    // "" matches entry 0 and any code matches the entry of that language.
    CMBLANGUAGE->addItem(tr("System"), QString());
    for (const orvane::LanguageEntry &l : orvane::AvailableLanguages())
        CMBLANGUAGE->addItem(l.name, l.code);
    addLabelled(tr("Language:"), CMBLANGUAGE, CMBLANGUAGE);
    auto *hint = new QLabel(tr("Double Click Folder Fields for Dialog Box to Locate."), page);
    hint->setObjectName("Label11");
    hint->setWordWrap(true);
    form->addWidget(hint);
    form->addStretch(1);

    // The hooks return false, so the edits still handle the double click themselves (such as
    // selecting a word) after the folder dialog.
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
    // The buttons call the same handlers as the double clicks, so the dialog can be reached from
    // the keyboard.
    connect(Edit14Btn, &QToolButton::clicked, this, &TSetOptn1::Edit14DblClick);
    connect(Edit12Btn, &QToolButton::clicked, this, &TSetOptn1::Edit12DblClick);
    connect(Edit15Btn, &QToolButton::clicked, this, &TSetOptn1::Edit15DblClick);
    // activated is emitted only for a choice made by the user, even of the same entry, so
    // refilling CMBUSERS from code never asks for a connection.
    connect(CMBUSERS, &QComboBox::activated, this, &TSetOptn1::CMBUSERSChange);
    connect(ConnectBtn, &QPushButton::clicked, this, &TSetOptn1::ConnectBtnClick);
    // valueChanged is emitted for setValue from code as well as for user edits, so these handlers
    // also run when the fields are filled in.
    connect(SpinBox2, &QSpinBox::valueChanged, this, &TSetOptn1::SpinBox2Change);
    connect(SPNJPGQUAL, &QSpinBox::valueChanged, this, &TSetOptn1::SPNJPGQUALChange);
}

void TSetOptn1::BuildEMailTab()
{
    TabItem3 = addTabPage(TabControl1, "TabItem3", tr("EMail"));
    QWidget *page = scrollingPage(TabItem3);
    auto *form = new QVBoxLayout(page);
    form->setSpacing(4);
    Edit1 = makeEdit(page, "Edit1", tr("From EMail Address:"));
    form->addWidget(labelFor(page, tr("From EMail Address:"), Edit1));
    form->addWidget(Edit1);
    // Pointers to the members let the loop assign Edit2 to Edit11: i = 0 makes "Edit2" named "To
    // EMail Address 1", i = 9 makes "Edit11" named "To EMail Address 10".
    QLineEdit **to[] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    for (int i = 0; i < 10; ++i) {
        const QByteArray name = "Edit" + QByteArray::number(i + 2);
        *to[i] = makeEdit(page, name.constData(), tr("To EMail Address %1").arg(i + 1));
        // A single caption stands above the ten fields; its buddy is the first of them, Edit2.
        if (i == 0)
            form->addWidget(labelFor(page, tr("To EMail Addresses:"), *to[i]));
        form->addWidget(*to[i]);
    }
    CHKTOEMAIL = makeCheck(page, "CHKTOEMAIL", tr("Automatically Fill To EMail Address with above Addresses"));
    form->addWidget(row(CHKTOEMAIL));
    // Between 0 and 1000 mails are read per receive, 10 to start.
    SpinBox1 = makeSpin(page, "SpinBox1", tr("Select Number of EMails to Read on Receive"), 0, 1000, 10);
    form->addWidget(labelFor(page, tr("Select Number of EMails to Read on Receive"), SpinBox1));
    form->addWidget(SpinBox1);
    CHKHORZGRID = makeCheck(page, "CHKHORZGRID", tr("Use Horizontal Grid Lines"));
    CHKVERTGRID = makeCheck(page, "CHKVERTGRID", tr("Use Vertical Grid Lines"));
    form->addWidget(row(CHKHORZGRID));
    form->addWidget(row(CHKVERTGRID));
    form->addStretch(1);
    // The rows are hidden rather than the check boxes, so their wrapped labels disappear as well.
    row(CHKHORZGRID)->hide();
    row(CHKVERTGRID)->hide();
    // The tab stays in the tab control with its index; only its tab is hidden, so every EMail
    // control still exists and keeps its value.
    TabControl1->setTabVisible(TabControl1->indexOf(TabItem3), false);
    connect(SpinBox1, &QSpinBox::valueChanged, this, &TSetOptn1::SpinBox1Change);
}

void TSetOptn1::BuildBackupTab()
{
    TabItem4 = addTabPage(TabControl1, "TabItem4", tr("Backup"));
    auto *layout = new QVBoxLayout(TabItem4);
    GroupBox1 = makeControl<QGroupBox>(TabItem4, "GroupBox1", tr("Backup or Restore All Files"), QString(),
                                       tr(" Backup or Restore All Files "));
    auto *group = new QVBoxLayout(GroupBox1);
    RDBACKREST1 = makeControl<QRadioButton>(GroupBox1, "RDBACKREST1", tr("Backup All Orvane Files"),
                                            tr("Copy every Orvane Table to a Folder you choose"), tr("Backup All Orvane Files"));
    RDBACKREST2 = makeControl<QRadioButton>(GroupBox1, "RDBACKREST2", tr("Restore All Orvane Files"),
                                            tr("Replace the Orvane Tables by their Copies in a Folder you choose"),
                                            tr("Restore All Orvane Files"));
    // Backup is chosen at start, so OK never runs a restore unless RDBACKREST2 is picked.
    RDBACKREST1->setChecked(true);
    group->addWidget(RDBACKREST1);
    group->addWidget(RDBACKREST2);
    layout->addWidget(GroupBox1);
    auto *explain = new QLabel(tr("Choose Backup or Restore, then press OK and select the Folder of the Copies."), TabItem4);
    explain->setObjectName("Label12");
    explain->setWordWrap(true);
    layout->addWidget(explain);
    Panel1 = new QWidget(TabItem4);
    Panel1->setObjectName("Panel1");
    auto *panel = new QVBoxLayout(Panel1);
    Label10 = new QLabel(tr("Copying Files"), Panel1);
    Label10->setObjectName("Label10");
    Label10->setWordWrap(true);
    // The progress text can be selected and copied with the mouse.
    Label10->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->addWidget(Label10);
    layout->addWidget(Panel1);
    // Panel1 and its label stay hidden until a backup or restore runs.
    Panel1->hide();
    layout->addStretch(1);
}

void TSetOptn1::BuildSharingTab()
{
    TabItem5 = addTabPage(TabControl1, "TabItem5", tr("Sharing"));
    QWidget *page = scrollingPage(TabItem5);
    auto *layout = new QVBoxLayout(page);

    auto *lan = makeControl<QGroupBox>(page, "GRPLAN", tr("Local Network"), QString(), tr(" Local Network "));
    auto *lanLayout = new QVBoxLayout(lan);
    CHKLANSCOPE = makeCheck(lan, "CHKLANSCOPE", tr("Find Computers on the Local Network"),
                            tr("Off: only other copies of Orvane on this Computer are found"));
    CHKLANCONFIRM = makeCheck(lan, "CHKLANCONFIRM", tr("Confirm the Code of each new Computer"),
                              tr("Transfers with a Computer of the Local Network start after you confirmed the same "
                              "Code on both Computers"));
    lanLayout->addWidget(row(CHKLANSCOPE));
    lanLayout->addWidget(row(CHKLANCONFIRM));
    layout->addWidget(lan);
    // clicked is not emitted by setChecked, so showing the stored settings does not trigger
    // CHKLANSCOPEChange; user clicks on the box or its label do.
    connect(CHKLANSCOPE, &QCheckBox::clicked, this, &TSetOptn1::CHKLANSCOPEChange);

    auto *cloud = makeControl<QGroupBox>(page, "GRPCLOUD", tr("Cloud Application Keys"), QString(),
                                         tr(" Cloud Application Keys "));
    auto *cloudLayout = new QVBoxLayout(cloud);
    // Row i of CloudKeys belongs to kServices[i]; the object names are built from the service's
    // key, "EDT" + key + "KEY" and "EDT" + key + "SECRET".
    for (int i = 0; i < orvane::kCloudServiceCount; ++i) {
        const QString service = orvane::CloudServiceName(kServices[i]);
        const QByteArray id = orvane::CloudServiceKey(kServices[i]).toLatin1();
        CloudKeys[size_t(i)].key = makeEdit(cloud, ("EDT" + id + "KEY").constData(), tr("%1 Key:").arg(service),
                                            tr("The Application Key (Client ID) you received from %1").arg(service));
        CloudKeys[size_t(i)].secret = makeEdit(cloud, ("EDT" + id + "SECRET").constData(), tr("%1 Secret:").arg(service),
                                               tr("The Application Secret you received from %1").arg(service));
        // The secret is shown as typed only while it is being edited and masked otherwise.
        CloudKeys[size_t(i)].secret->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        cloudLayout->addWidget(labelFor(cloud, tr("%1 Key:").arg(service), CloudKeys[size_t(i)].key));
        cloudLayout->addWidget(CloudKeys[size_t(i)].key);
        cloudLayout->addWidget(labelFor(cloud, tr("%1 Secret:").arg(service), CloudKeys[size_t(i)].secret));
        cloudLayout->addWidget(CloudKeys[size_t(i)].secret);
    }
    layout->addWidget(cloud);

    auto *mail = makeControl<QGroupBox>(page, "GRPMAILPW", tr("EMail Passwords"), QString(), tr(" EMail Passwords "));
    auto *mailLayout = new QVBoxLayout(mail);
    CHKKEYRING = makeCheck(mail, "CHKKEYRING", tr("Keep EMail Passwords in the System Keyring"),
                           tr("When the Desktop runs a Keyring, Passwords are kept there and not in EMailCfg.cds"));
    mailLayout->addWidget(row(CHKKEYRING));
    layout->addWidget(mail);
    layout->addStretch(1);
}

void TSetOptn1::BuildButtons()
{
    // OK sits at the left, Help at the right, with Cancel centred between two equal stretches.
    auto *row = new QHBoxLayout;
    OKBtn = makeControl<QPushButton>(this, "OKBtn", tr("OK"), tr("Save Options for Tab or run Backup/Restore"), tr("OK"));
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel"), tr("Close Options Window"), tr("Cancel"));
    HelpBtn = makeControl<QPushButton>(this, "HelpBtn", tr("Help"), tr("Help with Options"), tr("Help"));
    // As the default button, OK is pressed by Enter anywhere in the dialog.
    OKBtn->setDefault(true);
    row->addWidget(OKBtn);
    row->addStretch(1);
    row->addWidget(CancelBtn);
    row->addStretch(1);
    row->addWidget(HelpBtn);
    // The cast is unchecked, so the dialog must already have a QVBoxLayout set as its layout
    // before BuildButtons runs.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(OKBtn, &QPushButton::clicked, this, &TSetOptn1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSetOptn1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSetOptn1::HelpBtnClick);
}

// ---------------------------------------------------------------- the picture library's folders

void TSetOptn1::BuildLibraryTab()
{
    TabLibrary = addTabPage(TabControl1, "TabLibrary", tr("Library"));
    auto *layout = new QVBoxLayout(TabLibrary);
    LibraryFolders = makeControl<QListWidget>(TabLibrary, "LibraryFolders", tr("Library folders"),
                                              tr("The folders whose pictures the library keeps: their stars, labels and "
                                              "tags are shown and searched"));
    // One folder at a time can be current, which is the one Remove acts on.
    LibraryFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(labelFor(TabLibrary, tr("Library folders:"), LibraryFolders));
    layout->addWidget(LibraryFolders, 1);
    LibraryAddBtn = makeControl<QPushButton>(TabLibrary, "LibraryAddBtn", tr("Add folder"),
                                             tr("Add a folder to the library (its pictures are read at once)"), tr("Add..."));
    LibraryRemoveBtn = makeControl<QPushButton>(
        TabLibrary, "LibraryRemoveBtn", tr("Remove folder"),
        tr("Remove the chosen folder from the library (the pictures and the marks in them stay)"), tr("Remove"));
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(LibraryAddBtn);
    buttons->addWidget(LibraryRemoveBtn);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    auto *hint = new QLabel(tr("Marks and tags are kept in the picture files; the library finds them again."), TabLibrary);
    hint->setObjectName("LibraryHint");
    hint->setWordWrap(true);
    layout->addWidget(hint);
    // Remove starts disabled; the connection below keeps it enabled exactly while some row is
    // current.
    LibraryRemoveBtn->setEnabled(false);
    connect(LibraryFolders, &QListWidget::currentRowChanged, this,
            [this](int row) { LibraryRemoveBtn->setEnabled(row >= 0); });
    connect(LibraryAddBtn, &QPushButton::clicked, this, &TSetOptn1::LibraryAddBtnClick);
    connect(LibraryRemoveBtn, &QPushButton::clicked, this, &TSetOptn1::LibraryRemoveBtnClick);
}

void TSetOptn1::setLibraryFolders(const QStringList &folders)
{
    // The list is compared in forward-slash form, so handing in the same folders again leaves the
    // rows, the selection and the scroll position alone.
    if (folders == libraryFolders())
        return;
    // The chosen row's text is kept to pick the same folder again after clear() drops every item.
    const QString chosen = LibraryFolders->currentItem() ? LibraryFolders->currentItem()->text() : QString();
    LibraryFolders->clear();
    for (const QString &f : folders)
        LibraryFolders->addItem(QDir::toNativeSeparators(f));
    const QList<QListWidgetItem *> again = LibraryFolders->findItems(chosen, Qt::MatchExactly);
    // The folder chosen before is chosen again when it is still in the new list, matched on its
    // exact native text; when it is gone nothing is current.
    LibraryFolders->setCurrentItem(chosen.isEmpty() || again.isEmpty() ? nullptr : again.first());
    // The button state is set here from the final current row rather than left to the
    // currentRowChanged connection.
    LibraryRemoveBtn->setEnabled(LibraryFolders->currentRow() >= 0);
}

QStringList TSetOptn1::libraryFolders() const
{
    QStringList out;
    for (int i = 0; i < LibraryFolders->count(); ++i)
        out << QDir::fromNativeSeparators(LibraryFolders->item(i)->text());
    return out;
}

void TSetOptn1::LibraryAddBtnClick()
{
    // The program's folder choice: any file in the folder (as the other folder fields).
    orvane::FileDialogRequest r;
    r.title = tr("Select a Folder to Add to the Library");
    // The request goes through the program's file dialog service; the chosen entry may be a file
    // in the folder or the folder itself.
    r.fileName = "a";
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(r);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QFileInfo picked(chosen.files.first());
    // A file gives its folder and a folder is kept as it is, then cleaned: picking
    // /data/Pics/a.jpg gives /data/Pics.
    const QString folder = QDir::cleanPath(picked.isDir() ? picked.absoluteFilePath() : picked.absolutePath());
    // A path that is not an existing folder is refused with a warning; nothing is added and no
    // signal is sent.
    if (!QFileInfo(folder).isDir()) {
        orvane::services().dialogs->warning(windowTitle(), tr("The folder %1 cannot be found.")
                                                        .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    // A folder already listed gets no second row, yet the signal below is still emitted for it.
    if (!libraryFolders().contains(folder))
        LibraryFolders->addItem(QDir::toNativeSeparators(folder));
    // The folder is sent in forward-slash form, the same form libraryFolders() returns.
    emit libraryFolderAdded(folder);
}

void TSetOptn1::LibraryRemoveBtnClick()
{
    QListWidgetItem *item = LibraryFolders->currentItem();
    // With no current row there is nothing to remove.
    if (!item)
        return;
    // The path is taken before the item is deleted, since deleting the item frees its text.
    const QString folder = QDir::fromNativeSeparators(item->text());
    // Nothing changes when the user answers No.
    if (!orvane::services().dialogs->yesNo(
            windowTitle(), tr("Remove %1 from the library?\n\nThe pictures stay where they are, with their marks "
                                   "and tags.")
                        .arg(item->text())))
        return;
    // Deleting a QListWidgetItem also takes it out of the list.
    delete item;
    // After the deletion another row may become current, so the button follows the list's new
    // current row.
    LibraryRemoveBtn->setEnabled(LibraryFolders->currentRow() >= 0);
    // The signal comes after the row is gone, with the folder in forward-slash form.
    emit libraryFolderRemoved(folder);
}
