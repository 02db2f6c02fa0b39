// The Slide Show tab: the tree of slide shows, choosing and selecting,
// adding, saving and deleting, and Run Show. The settings panel is built in
// SlideShowSettings.cpp, the time and transition lists are handled in
// SlideShowTimes.cpp.
#include "slideshow/SlideShowArea.h"

#include "core/PictureFiles.h"
#include "core/Services.h"
#include "engines/core/Routines.h"
#include "engines/core/FileTypes.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "engines/core/MainWindowRules.h"
#include "engines/codec/Codec.h"
#include "engines/filters/FilterEngine.h"
#include "organizer/OrganizerTreeModel.h"
#include "print/TPrntPrmpt1.h"
#include "slideshow/ColorSwatches.h"
#include "slideshow/TSLSRun2.h"
#include "slideshow/ShowVideoPanel.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QScrollArea>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

#include <algorithm>

using namespace orvane::slideshow;
using orvane::organizer::OrganizerNode;

namespace {

QString fileNameOf(const QString &path)
{
    const int cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

// Node data of the tree: shows are roots (kind 0, no key), pictures kind 0,
// audio files kind 2; the link is the show's name.
OrganizerNode showNode(const ShowTree &t)
{
    OrganizerNode n;
    n.id = t.header.id;
    n.header = true;
    n.kind = 0;
    n.link = t.header.name;
    n.name = t.header.name;
    n.description = t.header.settings.description;
    n.caption = "   " + t.header.name + " - " + t.header.settings.description + " - " + t.header.settings.dateCreated;
    return n;
}

OrganizerNode fileNode(const ShowFile &f, bool audio)
{
    OrganizerNode n;
    n.id = f.id;
    n.kind = audio ? 2 : 0;
    n.key = f.path;
    n.link = f.show;
    n.name = fileNameOf(f.path);
    n.description = f.path;
    if (!audio) {
        n.iconPath = f.path;
        n.caption = "   " + n.name + " - " + f.path + " - " +
                    QCoreApplication::translate("SlideShowArea", "%1 Seconds").arg(f.timeShown()) + " - " +
                    SlideShowArea::transitionCaption(f.effect) + " - " + (f.lastUpdatedNull ? QString() : f.lastUpdated);
    } else {
        n.caption = "   " + n.name + " - " + f.path + " - " + f.type + " - " + f.lastUpdated;
    }
    return n;
}

} // namespace

SlideShowArea::SlideShowArea(TOrvane1 &window, orvane::models::Models &models)
    : TabArea(window, orvane::MainTab::SlideShow), M(models)
{
}

// ---------------------------------------------------------------- controls

void SlideShowArea::build()
{
    auto *layout = new QHBoxLayout(page());
    TreeView2 = makeControl<QTreeView>(page(), "TreeView2", tr("Slide shows"),
                                       tr("Slide shows with their pictures and music; double click a picture to edit it"));
    TreeModel = new OrganizerTreeModel(false, TreeView2);
    TreeView2->setModel(TreeModel);
    TreeView2->setHeaderHidden(true);
    TreeView2->setUniformRowHeights(true);
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several pictures can be selected (Ctrl, Shift) to give them one time or transition.
    TreeView2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView2->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(TreeView2, 1);
    buildSettingsPanel();
    layout->addWidget(Panel1);
    Panel1->setFixedWidth(settingsPanelWidth());

    PopupMenu2 = new QMenu(page());
    PopupMenu2->setObjectName("PopupMenu2");
    auto item = [this](QAction *&slot, const char *name, const QString &caption) {
        slot = PopupMenu2->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
    };
    item(MenuItem16, "MenuItem16", tr("New Slide Show", "command: make a new slide show"));
    item(MenuItem1, "MenuItem1", tr("Delete File from Show"));
    item(MenuItem2, "MenuItem2", tr("Delete All"));
    PopupMenu2->addSeparator();
    item(MenuItem11, "MenuItem11", tr("Sort by Name"));
    item(MenuItem12, "MenuItem12", tr("Sort by Location"));
    item(MenuItem13, "MenuItem13", tr("Sort by Date Added"));
    item(MenuItem14, "MenuItem14", tr("Sort by File Type"));
    PopupMenu3 = new QMenu(page());
    PopupMenu3->setObjectName("PopupMenu3");

    // Handlers.
    connect(TreeView2, &QTreeView::clicked, this, &SlideShowArea::TreeView2Click);
    connect(TreeView2, &QTreeView::doubleClicked, this, &SlideShowArea::TreeView2DblClick);
    connect(TreeView2->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid() && !TreeView2->underMouse())
                    TreeView2Click(current);
            });
    connect(TreeView2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu2->popup(TreeView2->viewport()->mapToGlobal(at)); });
    EventHook::install(TreeView2, [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            deleteItem();
            return true;
        }
        return false;
    });
    connect(SSNewBtn, &QToolButton::clicked, this, &SlideShowArea::SSNewBtnClick);
    connect(MenuItem16, &QAction::triggered, this, &SlideShowArea::SSNewBtnClick);
    connect(Edit11, &QLineEdit::editingFinished, this, &SlideShowArea::Edit11Exit);
    connect(CMBSLS, &QComboBox::currentIndexChanged, this, [this] { CMBSLSChange(); });
    connect(SSSaveBtn, &QToolButton::clicked, this, &SlideShowArea::SSSaveBtnClick);
    connect(SSRunBtn, &QToolButton::clicked, this, &SlideShowArea::SSRunBtnClick);
    connect(SSStopBtn, &QToolButton::clicked, this, &SlideShowArea::SSStopBtnClick);
    connect(MenuItem1, &QAction::triggered, this, &SlideShowArea::MenuItem1Click);
    connect(MenuItem2, &QAction::triggered, this, &SlideShowArea::MenuItem2Click);
    connect(MenuItem11, &QAction::triggered, this, [this] { SortMenuClick("Name"); });
    connect(MenuItem12, &QAction::triggered, this, [this] { SortMenuClick("Path"); });
    connect(MenuItem13, &QAction::triggered, this, [this] { SortMenuClick("ID"); });
    connect(MenuItem14, &QAction::triggered, this, [this] { SortMenuClick("Type"); });
    connect(ListBox4, &QListWidget::itemClicked, this, [this] { ListBox4Click(); });
    connect(ListBox4, &QListWidget::itemDoubleClicked, this, [this] { ListBox4Click(); });
    connect(CMBTIME, &QComboBox::activated, this, [this] { CMBTIMEClick(); });
    ColorPicker1->picked = [this](const QColor &c) { ColorPicker1Click(c); };
    connect(RD2D, &QRadioButton::toggled, this, [this] { RD2DChange(); });
}

// ---------------------------------------------------------------- start-up and close

void SlideShowArea::created()
{
    FillTransitionList();
    // The shows are opened before the areas start (the shows model). What
    // this tab changes it shows at once; the changes of others (a received
    // show, a picture from the Cloud tab, another program, a restore) it
    // takes from the model.
    // (A tab not built yet builds its views from the model when it is.)
    connect(&M.shows, &orvane::models::ShowsModel::showChanged, this, [this] {
        if (TreeView2 && !ownChange())
            LoadSlideShowTree();
    });
    connect(&M.shows, &orvane::models::ShowsModel::showsChanged, this, [this] {
        if (CMBSLS && !ownChange())
            FillSlideShowChoices();
    });
    // Files read again may hold other settings for the show the controls show.
    connect(&M.shows, &orvane::models::ShowsModel::reloadedFromOutside, this, [this] { m_settingsOf.clear(); });
}

bool SlideShowArea::ownChange() const
{
    const QObject *origin = M.shows.changeOrigin();
    return origin && (origin == this || origin == VideoPanel);
}

void SlideShowArea::started()
{
    LoadSlideShowTree();
    FillSlideShowChoices();
}

void SlideShowArea::tablesReplaced(const QStringList &files)
{
    // The restored headers may hold other settings for the show the
    // controls show (the model has read them again and the views followed).
    for (const QString &f : M.shows.fileNames())
        if (files.contains(f))
            m_settingsOf.clear();
}

void SlideShowArea::activated()
{
    // Open starts with every picture type: one type alone hides the others
    // from the dialog. The user's choice then holds until the tab changes.
    W.OpenDialog1Filter = OpenFilter();
    W.OpenDialog1FilterIndex = 1;
    W.setToolEnabled(TOrvane1::Tool::Open, TreeModel->rowCount() > 0 || naming());
    W.setToolEnabled(TOrvane1::Tool::Undo, true);
    Panel1->setFixedWidth(settingsPanelWidth());
    W.setToolHint(TOrvane1::Tool::Save, tr("Save current Slide Show Information"));
    W.setStatus(W.CURRENT_SLIDESHOW);
    W.setCaption(W.CURRENT_SLIDESHOW);
}

QMenu *SlideShowArea::menu()
{
    if (W.FOCUSEDCONTROL == "STRINGGRID2")
        return PopupMenu2;
    if (W.FOCUSEDCONTROL == "STRINGGRID3")
        return PopupMenu3;
    return nullptr;
}

void SlideShowArea::styleChanged(orvane::AlphaColor textColour)
{
    TOrvane1::ApplyTextColor(TreeView2, textColour);
    TreeModel->setTextColour(QColor::fromRgba(textColour));
}

// ---------------------------------------------------------------- the store's routines

void SlideShowArea::LoadSlideShowTree()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<OrganizerNode> roots;
    for (const ShowTree &t : M.shows.trees()) {
        OrganizerNode show = showNode(t);
        for (const ShowFile &f : t.pictures)
            show.children << fileNode(f, false);
        for (const ShowFile &f : t.audio)
            show.children << fileNode(f, true);
        roots << show;
    }
    TreeView2->setUpdatesEnabled(false);
    TreeModel->setNodes(std::move(roots));
    TreeView2->expandToDepth(0);
    TreeView2->setUpdatesEnabled(true);
    if (VideoPanel) {
        // Fit to Music and Export work on the show being edited as soon as
        // it exists (made by Save or Open), not only once it is clicked.
        const QString show = M.shows.findHeader(W.CURRENT_SLIDESHOW, nullptr) ? W.CURRENT_SLIDESHOW : QString();
        if (VideoPanel->show() != show)
            VideoPanel->setShow(show);
        else
            VideoPanel->refreshLength();
    }
    QApplication::restoreOverrideCursor();
}

void SlideShowArea::FillSlideShowChoices()
{
    W.SKIP_FLG = true;
    const QStringList names = M.shows.showNames();
    CMBSLS->clear();
    CMBSLS->addItems(names);
    CMBSLS->setCurrentIndex(-1);
    W.SKIP_FLG = false;
}

void SlideShowArea::SaveSlideShowHeader()
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    M.shows.saveHeader(W.CURRENT_SLIDESHOW, editorSettings());
}

void SlideShowArea::AddSlideShowFile(const QString &file)
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    const QString path = file; // the caller may pass CURRENT_SSPICTURE, cleared below
    // 1. The file is the show's music or one of its pictures.
    CURRENT_SSAUDIO.clear();
    CURRENT_SSPICTURE.clear();
    if (isAudioFile(path))
        CURRENT_SSAUDIO = path;
    else
        CURRENT_SSPICTURE = path;
    // 2.-5. The record gets the chosen transition, the time shown and the time added.
    const QString effect = chosenTransition();
    const QString now = orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat));
    qint64 exactMs = -1;
    const QString time = chosenTimeText(&exactMs);
    M.shows.addFile(W.CURRENT_SLIDESHOW, path, time, effect, now, exactMs);
    SAVESSPICT_FLG = false;
}

// ---------------------------------------------------------------- choosing and selecting

bool SlideShowArea::naming() const { return m_naming; }

void SlideShowArea::SSNewBtnClick()
{
    SAVESSPICT_FLG = false;
    if (!naming()) {
        CMBSLS->hide();
        Label37->hide();
        Edit11->show();
        Label38->show();
        m_naming = true;
        SSNewBtn->setText(tr("Old Show"));
        Edit11->setText(tr("New Slide Show", "the name a new slide show gets unless the user types another"));
        if (Edit12->text().trimmed().isEmpty())
            Edit12->setText(tr("New Slide Show Description"));
        Edit11->setFocus();
        // The settings shown are now the new show's; Open may fill it at once.
        m_settingsOf.clear();
        if (W.activeTab() == orvane::MainTab::SlideShow)
            W.setToolEnabled(TOrvane1::Tool::Open, true);
    } else {
        CMBSLS->show();
        Label37->show();
        Edit11->hide();
        Label38->hide();
        m_naming = false;
        SSNewBtn->setText(tr("New Show"));
    }
}

void SlideShowArea::Edit11Exit() { W.CURRENT_SLIDESHOW = Edit11->text(); }

void SlideShowArea::CMBSLSChange()
{
    if (W.SKIP_FLG || CMBSLS->count() == 0 || CMBSLS->currentIndex() < 0)
        return;
    // 1. The tree lists only the chosen show.
    M.shows.narrowHeaders(QString());
    W.CURRENT_SLIDESHOW = CMBSLS->currentText();
    M.shows.narrowHeaders(W.CURRENT_SLIDESHOW);
    // 2. Its pictures and music in the tree.
    LoadSlideShowTree();
    // 3. The controls show the chosen show's own settings.
    ShowHeader h;
    if (M.shows.findHeader(W.CURRENT_SLIDESHOW, &h))
        loadSettings(h);
    VideoPanel->setShow(W.CURRENT_SLIDESHOW);
}

QModelIndex SlideShowArea::selectedNode() const
{
    const QModelIndex current = TreeView2->currentIndex();
    if (!current.isValid() || !TreeView2->selectionModel()->isSelected(current))
        return {};
    return current;
}

void SlideShowArea::TreeView2Click(const QModelIndex &index)
{
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode *node = TreeModel->node(index);
    if (!node)
        return;
    W.CURRENT_SLIDESHOW = node->link;
    ShowHeader header;
    const bool hasHeader = M.shows.findHeader(node->link, &header);
    // The controls show the selected show's own settings, so that Save and
    // Run Show never take another show's settings for this one.
    if (hasHeader && header.name != m_settingsOf)
        loadSettings(header);
    if (node->header) {
        // 1. A show's node: its name and description; Save saves the show itself.
        Edit11->setText(node->link);
        Edit12->setText(hasHeader ? header.settings.description : QString());
        SAVESSPICT_FLG = false;
    } else {
        // 2. A picture's node: the picture shown in the preview; Save saves that picture.
        CURRENT_SSPICTURE = node->key;
        Edit11->setText(W.CURRENT_SLIDESHOW);
        if (hasHeader)
            Edit12->setText(header.settings.description);
        static const QStringList previewed = {".jpg", ".jpe", ".jpeg", ".jp2", ".j2k", ".tif",
                                              ".gif", ".tiff", ".bmp", ".icns", ".wmf"};
        const QString path = node->key;
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0 && previewed.contains(path.mid(dot).toLower()) && QFileInfo(path).isFile()) {
            try {
                Image4->setBitmap(orvane::LoadPictureFile(path));
            } catch (const std::exception &) {
                Image4->clearBitmap();
            }
            if (Image4->isHidden() && !Image4->isEmpty())
                Image4->show();
        }
        SAVESSPICT_FLG = true;
        m_timeShown = CMBTIME->currentText();
        // 3. The picture's transition and time, from its record.
        if (node->kind == 0) {
            for (const ShowFile &f : M.shows.picturesOf(node->link)) {
                if (f.id != node->id)
                    continue;
                if (QListWidgetItem *item = transitionItem(f.effect))
                    ListBox4->setCurrentItem(item);
                showTimeInList(f);
            }
        }
    }
    // 4. The show's name and the show list follow the node (without reacting to the change).
    Edit11->setText(W.CURRENT_SLIDESHOW);
    W.SKIP_FLG = true;
    const int i = CMBSLS->findText(W.CURRENT_SLIDESHOW);
    if (i >= 0)
        CMBSLS->setCurrentIndex(i);
    W.SKIP_FLG = false;
    // The video panel works on the show, and on the picture when one is selected.
    VideoPanel->setShow(W.CURRENT_SLIDESHOW);
    if (!node->header && node->kind == 0)
        VideoPanel->setPicture(node->id, node->key);
    else
        VideoPanel->setPicture(0, QString());
}

void SlideShowArea::TreeView2DblClick(const QModelIndex &index)
{
    const OrganizerNode *node = TreeModel->node(index);
    if (!node || node->header)
        return;
    static const QStringList played = {"WAV", "MP3", "WMA", "MID", "RMI", "MP4"};
    const QString ext = orvane::UpperFileExt(node->key);
    if (played.contains(ext) || orvane::FileTypes::IsAudioExt(ext)) {
        // Music and video play on the MultiMedia tab.
        M.doors.media->playMediaFile(node->key.trimmed());
        W.setCaption(node->key.trimmed());
        SSStopBtn->setText(tr("Stop"));
        return;
    }
    M.doors.editor->offerToSaveEdits();
    W.CURRENT_SLIDESHOW = node->link;
    CURRENT_SSPICTURE = W.CURRENT_PATH = node->key;
    QImage picture;
    try {
        picture = orvane::LoadPictureFile(node->key);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(tr("Open Picture"), QString::fromUtf8(e.what()));
        return;
    }
    M.doors.editor->setPreviousPicture(picture);
    M.doors.editor->openPicture(picture);
    W.setActiveTab(orvane::MainTab::Edit);
}

// ---------------------------------------------------------------- adding, saving

QString SlideShowArea::OpenFilter()
{
    // Every picture type the program reads, in both cases (file names on
    // Linux are case-sensitive, and cameras write "IMG_0001.JPG").
    QStringList patterns;
    for (const QString &ext : orvane::codec::readableExtensions())
        patterns << "*." + ext.toLower() << "*." + ext;
    return tr("All Picture Files") + " | " + patterns.join(QLatin1Char(';')) + orvane::DialogFilters::Joiner() +
           orvane::DialogFilters::Pictures() + orvane::DialogFilters::Joiner() + orvane::DialogFilters::Audio();
}

QString SlideShowArea::refusal(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return tr("it is a folder");
    if (!info.exists())
        return tr("the file does not exist");
    if (isAudioFile(path))
        return {};
    if (!orvane::codec::readableExtensions().contains(orvane::codec::upperExtension(path)))
        return tr("a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music "
                  "(WAV, MP3, WMA, MID or RMI); this file is neither");
    const orvane::codec::PictureInfo picture = orvane::codec::readInfo(path);
    if (!picture.ok())
        return tr("it cannot be read as a picture (%1)").arg(picture.error);
    return {};
}

bool SlideShowArea::showForNewFiles()
{
    auto &dialogs = *orvane::services().dialogs;
    if (naming()) {
        // The name typed so far, even when the field still has the focus.
        const QString name = Edit11->text().trimmed();
        if (name.isEmpty()) {
            dialogs.warning(tr("Add to Slide Show"), tr("Enter a name for the new slide show under \"Create New "
                                                        "Slide Show:\" before adding pictures or music to it."));
            Edit11->setFocus();
            return false;
        }
        W.CURRENT_SLIDESHOW = name;
    } else if (!M.shows.findHeader(W.CURRENT_SLIDESHOW, nullptr)) {
        dialogs.warning(tr("Add to Slide Show"), tr("Choose a slide show under \"Select Slide Show:\" or click "
                                                    "\"New Show\" to make one, then add pictures or music to it."));
        return false;
    }
    if (M.shows.findHeader(W.CURRENT_SLIDESHOW, nullptr))
        return true;
    // A new show: its header first, with the settings the editor shows, so
    // that its files belong to a show the tree and the lists know.
    SaveSlideShowHeader();
    m_settingsOf = W.CURRENT_SLIDESHOW;
    FillSlideShowChoices();
    W.SKIP_FLG = true;
    CMBSLS->setCurrentIndex(CMBSLS->findText(W.CURRENT_SLIDESHOW));
    W.SKIP_FLG = false;
    return true;
}

void SlideShowArea::open(const QStringList &files, int)
{
    QStringList accepted, refused;
    for (const QString &f : files) {
        const QString why = refusal(f);
        if (why.isEmpty())
            accepted << f;
        else
            refused << fileNameOf(f) + " - " + why;
    }
    if (!accepted.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        try {
            if (!showForNewFiles()) {
                QApplication::restoreOverrideCursor();
                return;
            }
            for (const QString &f : accepted)
                AddSlideShowFile(f);
        } catch (const std::exception &e) {
            QApplication::restoreOverrideCursor();
            orvane::services().dialogs->error(QString::fromUtf8(e.what()));
            LoadSlideShowTree();
            return;
        }
        QApplication::restoreOverrideCursor();
        // The tree shows the show the files went into, also when it was
        // narrowed to another one.
        if (!M.shows.narrowedTo().isEmpty() && M.shows.narrowedTo() != W.CURRENT_SLIDESHOW)
            M.shows.narrowHeaders(W.CURRENT_SLIDESHOW);
        LoadSlideShowTree();
    }
    if (!refused.isEmpty())
        orvane::services().dialogs->warning(
            tr("Add to Slide Show"),
            (refused.size() == 1 ? tr("This file was not added to the slide show \"%1\":\n%2")
                                 : tr("These files were not added to the slide show \"%1\":\n%2"))
                .arg(W.CURRENT_SLIDESHOW.trimmed(), refused.join(QLatin1Char('\n'))));
}

void SlideShowArea::save() { SSSaveBtnClick(); }

void SlideShowArea::SSSaveBtnClick()
{
    // 1. A show needs a name.
    if (!requireName(Edit11, tr("You must Enter a Slide Show Name and Description before saving.")))
        return;
    // 2. The show's settings are saved under the name typed.
    W.CURRENT_SLIDESHOW = Edit11->text().trimmed();
    try {
        SaveSlideShowHeader();
        m_settingsOf = W.CURRENT_SLIDESHOW;
        // 3. A new show joins the show list; with a picture chosen, the picture is added.
        if (!SAVESSPICT_FLG) {
            FillSlideShowChoices();
        } else {
            // The list may still show a time from before Fit to Music (or one
            // it could not show): what the user did not pick is not written
            // over the picture's own time.
            if (CMBTIME->currentText() == m_timeShown)
                syncTimeList();
            AddSlideShowFile(CURRENT_SSPICTURE);
        }
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
        return;
    }
    // 4. The tree shows the saved show.
    M.shows.narrowHeaders(W.CURRENT_SLIDESHOW);
    LoadSlideShowTree();
    W.setToolEnabled(TOrvane1::Tool::Open, true);
}

// ---------------------------------------------------------------- deleting

void SlideShowArea::deleteItem()
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    const QModelIndex index = selectedNode();
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode node = *TreeModel->node(index);
    auto &dialogs = *orvane::services().dialogs;
    try {
        if (node.header) {
            const QString name = node.link.trimmed();
            if (!dialogs.yesNo(tr("Delete"), tr("Do you want to Delete this Slide Show - %1 ?").arg(name)))
                return;
            M.shows.deleteShow(name);
            if (m_settingsOf == name)
                m_settingsOf.clear();
            LoadSlideShowTree();
            FillSlideShowChoices();
            return;
        }
        if (!dialogs.yesNo(tr("Delete"), tr("Do you want to Delete this Photo or Music - %1 from Slide Show %2 ?")
                                             .arg(fileNameOf(node.key), node.link)))
            return;
        M.shows.deleteFile(node.id, isAudioFile(node.key));
        M.shows.write();
    } catch (const std::exception &e) {
        dialogs.error(QString::fromUtf8(e.what()));
        return;
    }
    TreeModel->removeNode(index);
}

void SlideShowArea::MenuItem1Click()
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    const QModelIndex index = selectedNode();
    const OrganizerNode *node = TreeModel->node(index);
    if (!node || node->header || node->kind != 0)
        return;
    W.MESSAGEWIN_MSG = tr("Do You Want to Delete - %1 from Slide Show - %2?").arg(node->link, W.CURRENT_SLIDESHOWFILE);
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    M.shows.deleteFile(node->id, false);
    M.shows.write();
}

void SlideShowArea::MenuItem2Click()
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    W.MESSAGEWIN_MSG = tr("Do You Want to Delete All Pictures from Slide Show - %1? If Creating a New Slide Show, "
                          "Save with New Name before Deleting.")
                           .arg(W.CURRENT_SLIDESHOWFILE);
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    M.shows.deleteAll();
}

void SlideShowArea::SortMenuClick(const QString &indexFieldNames)
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    M.shows.sortPictures(indexFieldNames);
}

// ---------------------------------------------------------------- running

void SlideShowArea::SSRunBtnClick()
{
    // The show of the selected node, or else the one chosen in the list.
    QString show;
    if (const OrganizerNode *node = TreeModel->node(selectedNode()))
        show = node->link;
    else if (!naming() && CMBSLS->currentIndex() >= 0)
        show = CMBSLS->currentText();
    auto &dialogs = *orvane::services().dialogs;
    if (show.isEmpty() || !M.shows.findHeader(show, nullptr)) {
        dialogs.warning(tr("Run Show"), tr("Choose the slide show to run: select it under \"Select Slide Show:\" or "
                                           "click it in the list of slide shows, then click \"Run Show\"."));
        return;
    }
    W.CURRENT_SLIDESHOW = show;
    if (M.shows.picturesOf(show).isEmpty()) {
        dialogs.warning(tr("Run Show"), tr("The slide show \"%1\" has no pictures yet. Add pictures to it with the "
                                           "Open button, then click \"Run Show\".")
                                            .arg(show));
        return;
    }
    const orvane::slideshow::PlayerSettings p = playerSettings();
    // The players read the show's pictures and music when they start.
    M.shows.read([&](SlideShowStore &store) {
        if (!RD2D->isChecked()) { // the turning object, in the colour the picker shows
            TSLSRun2::Run({p.show, orvane::slideshow::objectOfButtons(RDSPHERE->isChecked(), RDTRIANGLE->isChecked(),
                                                                      RDCYLNDR->isChecked()),
                           p.sizeCode, p.stretch, ColorPicker1->colour().rgba()},
                          store, SLIDESHOW2_FLG, &W);
            return;
        }
        TSSRun1::Run(p, store, SLIDESHOW_FLG, &W);
    });
}

void SlideShowArea::SSStopBtnClick()
{
    SSStopBtn->setText(tr("All", "button: show all slide shows"));
    M.shows.narrowHeaders(QString());
    LoadSlideShowTree();
}

// ---------------------------------------------------------------- other tabs

void SlideShowArea::ShowSlideShowThumbnails(const QString &show)
{
    W.CURRENT_THUMBS = show;
    QStringList paths;
    for (const ShowFile &f : M.shows.picturesOf(show))
        paths << f.path;
    M.doors.thumbnails->listFiles(paths, show);
    W.setStatus(show);
}

void SlideShowArea::AddReceivedPicture(const QImage &picture, const QString &name, const QString &show)
{
    const orvane::models::ShowsModel::Origin own(M.shows, this);
    if (show.isEmpty())
        return;
    const QString safe = orvane::SafeFileName(name, QStringLiteral("Received"));
    // A file of that name is kept; the new picture gets a free name ("-2"...).
    W.CURRENT_PATH = orvane::FreeFileName(W.WKDWNLD_PATH, safe, ".jpg");
    W.CURRENT_SLIDESHOW = show;
    try {
        orvane::SavePictureFile(picture, W.CURRENT_PATH);
        // A new show gets a header from the tab's settings; a show that has
        // one keeps its own settings.
        if (!M.shows.findHeader(show, nullptr))
            SaveSlideShowHeader();
        AddSlideShowFile(W.CURRENT_PATH);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning(tr("Add to Slide Show"), QString::fromUtf8(e.what()));
        return;
    }
    W.setActiveTab(orvane::MainTab::SlideShow);
    M.shows.narrowHeaders(show);
    LoadSlideShowTree();
}

void SlideShowArea::sendToPeer() { M.doors.peers->sendShow(); }

void SlideShowArea::print() { TPrntPrmpt1::PrintBtnClick(W, M, TPrntPrmpt1::Page::SlideShows); }

int SlideShowArea::settingsPanelWidth() const
{
    // 350 pixels, or what the settings' texts need in the user's language
    // (the panel scrolls only up and down), with room for its scroll bar.
    auto *scroll = Panel1->findChild<QScrollArea *>(QStringLiteral("Panel1Scroll"));
    if (!scroll || !scroll->widget())
        return 350;
    const int need = scroll->widget()->minimumSizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    return std::max(350, need);
}
