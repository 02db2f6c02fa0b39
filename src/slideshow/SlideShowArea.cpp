// The Slide Show tab: the tree of slide shows, the show's settings, the
// time and transition of pictures added next, and Run Show.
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
#include "slideshow/TSLSRun2.h"
#include "slideshow/ShowVideoPanel.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QFrame>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

using namespace orvane::slideshow;
using orvane::organizer::OrganizerNode;

// A palette of colour swatches; a click picks that colour ("More..." any).
class ColorSwatches : public QWidget {
public:
    explicit ColorSwatches(QWidget *parent) : QWidget(parent)
    {
        auto *grid = new QGridLayout(this);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(2);
        static const QRgb colours[] = {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF8A2BE2, 0xFF2E8B57, 0xFF1E90FF,
                                       0xFFDC143C, 0xFFFFD700, 0xFFFF8C00, 0xFF00CED1, 0xFF8B4513, 0xFFFF69B4};
        int i = 0;
        for (QRgb c : colours) {
            auto *b = new QToolButton(this);
            const QColor colour = QColor::fromRgba(c);
            b->setObjectName(QStringLiteral("Swatch%1").arg(i));
            b->setAccessibleName(colour.name());
            b->setToolTip(colour.name());
            b->setFixedSize(20, 20);
            b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #808080; }")
                                 .arg(colour.name()));
            connect(b, &QToolButton::clicked, this, [this, colour] { pick(colour); });
            grid->addWidget(b, i / 6, i % 6);
            ++i;
        }
        auto *more = new QToolButton(this);
        more->setObjectName("SwatchMore");
        more->setText("More...");
        more->setAccessibleName("More colours");
        connect(more, &QToolButton::clicked, this, [this] {
            const QColor c = QColorDialog::getColor(m_colour, this, "Colour");
            if (c.isValid())
                pick(c);
        });
        grid->addWidget(more, 2, 0, 1, 6);
    }
    QColor colour() const { return m_colour; }
    std::function<void(const QColor &)> picked;
    void pick(const QColor &c)
    {
        m_colour = c;
        if (picked)
            picked(c);
    }

private:
    QColor m_colour = Qt::black;
};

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
        n.caption = "   " + n.name + " - " + f.path + " - " + f.timeShown() + " Seconds - " + f.effect + " - " +
                    (f.lastUpdatedNull ? QString() : f.lastUpdated);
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
    TreeView2 = makeControl<QTreeView>(page(), "TreeView2", "Slide shows",
                                       "Slide shows with their pictures and music; double click a picture to edit it");
    TreeModel = new OrganizerTreeModel(false, TreeView2);
    TreeView2->setModel(TreeModel);
    TreeView2->setHeaderHidden(true);
    TreeView2->setUniformRowHeights(true);
    TreeView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Several pictures can be selected (Ctrl, Shift) to give them one time or transition.
    TreeView2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeView2->setContextMenuPolicy(Qt::CustomContextMenu);
    layout->addWidget(TreeView2, 1);

    Panel1 = makeControl<QWidget>(page(), "Panel1", "Slide show settings", QString());
    // The settings scroll when the window is too low for all of them.
    auto *scroll = new QScrollArea(Panel1);
    scroll->setObjectName("Panel1Scroll");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *outer = new QVBoxLayout(Panel1);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    content->setObjectName("Panel1Content");
    scroll->setWidget(content);
    auto *panel = new QVBoxLayout(content);
    panel->setContentsMargins(4, 0, 4, 0);
    panel->setSpacing(3);
    auto label = [content, panel](QLabel *&slot, const char *name, const QString &text) {
        slot = new QLabel(text, content);
        slot->setObjectName(QString::fromLatin1(name));
        panel->addWidget(slot);
    };
    auto field = [panel](QWidget *w, const QString &hint) {
        w->setAccessibleDescription(hint);
        panel->addWidget(w);
    };
    label(Label37, "Label37", "Select Slide Show:");
    CMBSLS = makeControl<QComboBox>(content, "CMBSLS", "Select Slide Show",
                                    "Select Slide Show or Enter Name for New Slide Show");
    Label37->setBuddy(CMBSLS);
    field(CMBSLS, CMBSLS->toolTip());
    label(Label38, "Label38", "Create New Slide Show:");
    Edit11 = makeControl<QLineEdit>(content, "Edit11", "Create New Slide Show", "Enter Name for New Slide Show");
    Label38->setBuddy(Edit11);
    field(Edit11, Edit11->toolTip());
    Label38->hide();
    Edit11->hide();
    QLabel *descriptionLabel = nullptr;
    label(descriptionLabel, "Label39", "Slide Show Description:");
    Edit12 = makeControl<QLineEdit>(content, "Edit12", "Slide Show Description", "Enter Slide Show Description");
    descriptionLabel->setBuddy(Edit12);
    field(Edit12, Edit12->toolTip());

    auto *buttons = new QHBoxLayout;
    auto button = [this, content, buttons](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(content, name, caption, hint);
        slot->setText(caption);
        slot->setAccessibleDescription(hint);
        buttons->addWidget(slot);
    };
    button(SSNewBtn, "SSNewBtn", "New Show", "Create New Slide Show");
    button(SSSaveBtn, "SSSaveBtn", "Save", "Save New Slide Show");
    button(SSRunBtn, "SSRunBtn", "Run Show", "Play the Slide Show");
    button(SSStopBtn, "SSStopBtn", "All", "Show All Slide Shows, Stop the Music");
    panel->addLayout(buttons);
    // On a row of its own: the row above is as wide as the panel allows.
    SSAlbumBtn = makeControl<QToolButton>(content, "SSAlbumBtn", "Use Album...",
                                          "Add the pictures of a photo album to this slide show");
    SSAlbumBtn->setText("Use Album...");
    SSAlbumBtn->setAccessibleDescription(SSAlbumBtn->toolTip());
    panel->addWidget(SSAlbumBtn, 0, Qt::AlignLeft);
    connect(SSAlbumBtn, &QToolButton::clicked, this, &SlideShowArea::SSAlbumBtnClick);
    VideoPanel = new ShowVideoPanel(Store, content);
    panel->addWidget(VideoPanel);
    connect(VideoPanel, &ShowVideoPanel::timesChanged, this, [this] {
        LoadSlideShowTree();
        syncTimeList(); // the selected picture's new time
    });

    QLabel *timeLabel = nullptr;
    label(timeLabel, "Label41", "Select Seconds to Show Picture:");
    CMBTIME = makeControl<QComboBox>(content, "CMBTIME", "Seconds to Show Picture", "Select Time to Show Photo");
    for (int s = 3; s <= 20; ++s)
        CMBTIME->addItem(QStringLiteral("%1 Seconds").arg(s, 2), s * 1000);
    CMBTIME->addItem("25 Seconds", 25000);
    CMBTIME->addItem("30 Seconds", 30000);
    CMBTIME->addItem(" ");
    CMBTIME->setCurrentIndex(2); // " 5 Seconds"
    timeLabel->setBuddy(CMBTIME);
    field(CMBTIME, CMBTIME->toolTip());
    QLabel *transitionLabel = nullptr;
    label(transitionLabel, "Label42", "Select Transition:");
    ListBox4 = makeControl<QListWidget>(content, "ListBox4", "Transition", "Select Transition Effect between Photos");
    ListBox4->setFixedHeight(120);
    transitionLabel->setBuddy(ListBox4);
    panel->addWidget(ListBox4);

    auto radios = [content, panel](const QString &title, const QString &hint,
                                std::initializer_list<std::pair<QRadioButton **, std::pair<const char *, const char *>>> list,
                                int columns) {
        auto *box = makeControl<QGroupBox>(content, "", title.trimmed(), hint, title);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 2);
        auto *group = new QButtonGroup(box);
        int i = 0;
        for (const auto &[slot, names] : list) {
            *slot = makeControl<QRadioButton>(box, names.first, QString::fromLatin1(names.second).trimmed(), QString(),
                                              QString::fromLatin1(names.second));
            group->addButton(*slot, i);
            grid->addWidget(*slot, i / columns, i % columns);
            ++i;
        }
        panel->addWidget(box);
        return box;
    };
    radios(" Select Size of Slide Show Window ", "Select Size of Slide Show Window",
           {{&RDSSSIZE0, {"RDSSSIZE0", " 25 Percent of Screen"}}, {&RDSSSIZE1, {"RDSSSIZE1", " 50 Percent of Screen"}},
            {&RDSSSIZE2, {"RDSSSIZE2", " 75 Percent of Screen"}}, {&RDSSSIZE3, {"RDSSSIZE3", " 100 Percent of Screen"}}},
           2);
    RDSSSIZE1->setChecked(true);
    radios(" 2 or 3D ", "Select object to display Photo",
           {{&RD2D, {"RD2D", "2D"}}, {&RDCUBE, {"RDCUBE", "Cube"}}, {&RDSPHERE, {"RDSPHERE", "Sphere"}},
            {&RDTRIANGLE, {"RDTRIANGLE", "Cone"}}, {&RDCYLNDR, {"RDCYLNDR", "Cylinder"}}},
           5);
    RD2D->setChecked(true);
    QGroupBox *colours = radios(" Set Background Color", "Set Background or Frame Color",
                                {{&RDFRAME1, {"RDFRAME1", "Background"}}, {&RDFRAME2, {"RDFRAME2", "Inner Frame"}},
                                 {&RDFRAME3, {"RDFRAME3", "Outer Frame"}}},
                                3);
    RDFRAME1->setChecked(true);
    ColorPicker1 = new ColorSwatches(colours);
    ColorPicker1->setObjectName("ColorPicker1");
    ColorPicker1->setAccessibleName("Colour");
    static_cast<QGridLayout *>(colours->layout())->addWidget(ColorPicker1, 1, 0, 1, 3);
    Label40 = new QLabel("Select BackGround, Inner or Outer Frame, set Color and Size.", content);
    Label40->setObjectName("Label40");
    Label40->setWordWrap(true);
    panel->addWidget(Label40);
    auto *sizes = new QHBoxLayout;
    SSINNSPINF = makeControl<QSpinBox>(content, "SSINNSPINF", "Inner frame size", "Select Frame Size");
    SSOUTSPINF = makeControl<QSpinBox>(content, "SSOUTSPINF", "Outer frame size", "Select Frame Size");
    for (QSpinBox *s : {SSINNSPINF, SSOUTSPINF}) {
        s->setRange(0, 200);
        sizes->addWidget(s);
    }
    CHKSTRETCH = makeControl<QCheckBox>(content, "CHKSTRETCH", "Stretch Photo", "Stretch the pictures to the window",
                                        "Stretch Photo");
    sizes->addWidget(CHKSTRETCH);
    panel->addLayout(sizes);
    Image4 = makeControl<TImage>(content, "Image4", "Preview of the selected picture", QString());
    Image4->setWrapMode(TImage::WrapMode::Fit);
    Image4->setFixedHeight(90);
    Image4->hide();
    panel->addWidget(Image4);
    panel->addStretch();
    layout->addWidget(Panel1);
    Panel1->setFixedWidth(350);

    PopupMenu2 = new QMenu(page());
    PopupMenu2->setObjectName("PopupMenu2");
    auto item = [this](QAction *&slot, const char *name, const QString &caption) {
        slot = PopupMenu2->addAction(caption);
        slot->setObjectName(QString::fromLatin1(name));
    };
    item(MenuItem16, "MenuItem16", "New Slide Show");
    item(MenuItem1, "MenuItem1", "Delete File from Show");
    item(MenuItem2, "MenuItem2", "Delete All");
    PopupMenu2->addSeparator();
    item(MenuItem11, "MenuItem11", "Sort by Name");
    item(MenuItem12, "MenuItem12", "Sort by Location");
    item(MenuItem13, "MenuItem13", "Sort by Date Added");
    item(MenuItem14, "MenuItem14", "Sort by File Type");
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
    const OrvaneState &s = W;
    const SlideShowStore::OpenResult opened = Store.open(W.ROOTPATH + s.FILE_DELIM + "SlideShow", s.CURRENT_SLIDESHOWFILE,
                                                         s.CURRENT_SLIDESHOWAUDFILE, s.CURRENT_SLIDESHOWHDRFILE);
    if (!opened.errors.isEmpty()) {
        QStringList kept;
        for (const QString &aside : opened.setAside)
            kept << QFileInfo(aside).fileName();
        orvane::services().dialogs->warning(
            "Slide Shows",
            QStringLiteral("These slide show files could not be read: %1. %2 New, empty tables were started.")
                .arg(opened.errors.join("; "),
                     kept.isEmpty() ? QStringLiteral("They are left as they are and not written over.")
                                    : QStringLiteral("They were kept as %1.").arg(kept.join(", "))));
    }
}

void SlideShowArea::started()
{
    LoadSlideShowTree();
    FillSlideShowChoices();
}

void SlideShowArea::closing()
{
    try {
        Store.close();
    } catch (const std::exception &e) {
        orvane::services().dialogs->error(QString::fromUtf8(e.what()));
    }
}

void SlideShowArea::activated()
{
    // Open starts with every picture type: one type alone hides the others
    // from the dialog. The user's choice then holds until the tab changes.
    W.OpenDialog1Filter = OpenFilter();
    W.OpenDialog1FilterIndex = 1;
    W.TOpenBtn->setEnabled(TreeModel->rowCount() > 0 || naming());
    W.UndoBtn->setEnabled(true);
    Panel1->setFixedWidth(350);
    W.SaveBtn->setToolTip("Save current Slide Show Information");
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
    for (const ShowTree &t : Store.trees()) {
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
        const QString show = Store.findHeader(W.CURRENT_SLIDESHOW, nullptr) ? W.CURRENT_SLIDESHOW : QString();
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
    const QStringList names = Store.showNames();
    CMBSLS->clear();
    CMBSLS->addItems(names);
    CMBSLS->setCurrentIndex(-1);
    M.doors.thumbnails->setShowChoices(names);
    W.SKIP_FLG = false;
}

void SlideShowArea::FillTransitionList()
{
    ListBox4->clear();
    ListBox4->addItems(orvane::filters::filtersInCategory("Transition"));
    if (ListBox4->count() > 0)
        ListBox4->setCurrentRow(0);
}

orvane::slideshow::ShowSettings SlideShowArea::editorSettings() const
{
    ShowSettings s;
    s.description = Edit12->text();
    const QRadioButton *sizes[] = {RDSSSIZE0, RDSSSIZE1, RDSSSIZE2, RDSSSIZE3};
    for (int i = 0; i < 4; ++i)
        if (sizes[i]->isChecked())
            s.pcntScreen = i;
    const QRadioButton *shapes[] = {RD2D, RDCUBE, RDSPHERE, RDTRIANGLE, RDCYLNDR};
    for (int i = 0; i < 5; ++i)
        if (shapes[i]->isChecked())
            s.geometry = i;
    s.backColor = BACKGRND_CLR;
    s.innerColor = INNERFRAM_CLR;
    s.outerColor = OUTERFRAM_CLR;
    s.innerSize = SSINNSPINF->value();
    s.outerSize = SSOUTSPINF->value();
    s.stretch = CHKSTRETCH->isChecked();
    s.dateCreated = orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat));
    return s;
}

void SlideShowArea::SaveSlideShowHeader()
{
    Store.saveHeader(W.CURRENT_SLIDESHOW, editorSettings());
}

void SlideShowArea::AddSlideShowFile(const QString &file)
{
    const QString path = file; // the caller may pass CURRENT_SSPICTURE, cleared below
    // 1.
    CURRENT_SSAUDIO.clear();
    CURRENT_SSPICTURE.clear();
    if (isAudioFile(path))
        CURRENT_SSAUDIO = path;
    else
        CURRENT_SSPICTURE = path;
    // 2.-5.
    const QString effect = ListBox4->currentItem() ? ListBox4->currentItem()->text().trimmed() : QString();
    const QString now = orvane::services().clock->now().toString(QLocale().dateTimeFormat(QLocale::ShortFormat));
    qint64 exactMs = -1;
    const QString time = chosenTimeText(&exactMs);
    Store.addFile(W.CURRENT_SLIDESHOW, path, time, effect, now, exactMs);
    SAVESSPICT_FLG = false;
}

// ---------------------------------------------------------------- choosing and selecting

bool SlideShowArea::naming() const { return SSNewBtn->text() == QLatin1String("Old Show"); }

void SlideShowArea::SSNewBtnClick()
{
    SAVESSPICT_FLG = false;
    if (!naming()) {
        CMBSLS->hide();
        Label37->hide();
        Edit11->show();
        Label38->show();
        SSNewBtn->setText("Old Show");
        Edit11->setText("New Slide Show");
        if (Edit12->text().trimmed().isEmpty())
            Edit12->setText("New Slide Show Description");
        Edit11->setFocus();
        // The settings shown are now the new show's; Open may fill it at once.
        m_settingsOf.clear();
        if (W.activeTab() == orvane::MainTab::SlideShow)
            W.TOpenBtn->setEnabled(true);
    } else {
        CMBSLS->show();
        Label37->show();
        Edit11->hide();
        Label38->hide();
        SSNewBtn->setText("New Show");
    }
}

void SlideShowArea::Edit11Exit() { W.CURRENT_SLIDESHOW = Edit11->text(); }

void SlideShowArea::CMBSLSChange()
{
    if (W.SKIP_FLG || CMBSLS->count() == 0 || CMBSLS->currentIndex() < 0)
        return;
    // 1.
    Store.narrowHeaders(QString());
    W.CURRENT_SLIDESHOW = CMBSLS->currentText();
    Store.narrowHeaders(W.CURRENT_SLIDESHOW);
    // 2.
    LoadSlideShowTree();
    // 3.
    ShowHeader h;
    if (Store.findHeader(W.CURRENT_SLIDESHOW, &h))
        loadSettings(h);
    VideoPanel->setShow(W.CURRENT_SLIDESHOW);
}

void SlideShowArea::loadSettings(const ShowHeader &h)
{
    const ShowSettings &s = h.settings;
    Edit11->setText(h.name);
    Edit12->setText(s.description);
    QRadioButton *sizes[] = {RDSSSIZE0, RDSSSIZE1, RDSSSIZE2, RDSSSIZE3};
    if (s.pcntScreen >= 0 && s.pcntScreen < 4)
        sizes[s.pcntScreen]->setChecked(true);
    BACKGRND_CLR = s.backColor;
    INNERFRAM_CLR = s.innerColor;
    OUTERFRAM_CLR = s.outerColor;
    SSINNSPINF->setValue(s.innerSize);
    SSOUTSPINF->setValue(s.outerSize);
    QRadioButton *shapes[] = {RD2D, RDCUBE, RDSPHERE, RDTRIANGLE, RDCYLNDR};
    if (s.geometry >= 0 && s.geometry < 5)
        shapes[s.geometry]->setChecked(true);
    CHKSTRETCH->setChecked(s.stretch);
    m_settingsOf = h.name;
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
    const bool hasHeader = Store.findHeader(node->link, &header);
    // The controls show the selected show's own settings, so that Save and
    // Run Show never take another show's settings for this one.
    if (hasHeader && header.name != m_settingsOf)
        loadSettings(header);
    if (node->header) {
        // 1.
        Edit11->setText(node->link);
        Edit12->setText(hasHeader ? header.settings.description : QString());
        SAVESSPICT_FLG = false;
    } else {
        // 2.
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
            for (const ShowFile &f : Store.picturesOf(node->link)) {
                if (f.id != node->id)
                    continue;
                const auto matches = ListBox4->findItems(f.effect, Qt::MatchExactly);
                if (!matches.isEmpty())
                    ListBox4->setCurrentItem(matches.first());
                showTimeInList(f);
            }
        }
    }
    // 4.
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
        SSStopBtn->setText("Stop");
        return;
    }
    M.doors.editor->offerToSaveEdits();
    W.CURRENT_SLIDESHOW = node->link;
    CURRENT_SSPICTURE = W.CURRENT_PATH = node->key;
    QImage picture;
    try {
        picture = orvane::LoadPictureFile(node->key);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning("Open Picture", QString::fromUtf8(e.what()));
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
    return "All Picture Files | " + patterns.join(QLatin1Char(';')) + orvane::DialogFilters::Joiner() +
           orvane::DialogFilters::Pictures() + orvane::DialogFilters::Joiner() + orvane::DialogFilters::Audio();
}

QString SlideShowArea::refusal(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return QStringLiteral("it is a folder");
    if (!info.exists())
        return QStringLiteral("the file does not exist");
    if (isAudioFile(path))
        return {};
    if (!orvane::codec::readableExtensions().contains(orvane::codec::upperExtension(path)))
        return QStringLiteral("a slide show shows pictures (such as JPG, PNG, GIF, TIF or BMP) and plays music "
                              "(WAV, MP3, WMA, MID or RMI); this file is neither");
    const orvane::codec::PictureInfo picture = orvane::codec::readInfo(path);
    if (!picture.ok())
        return "it cannot be read as a picture (" + picture.error + ")";
    return {};
}

bool SlideShowArea::showForNewFiles()
{
    auto &dialogs = *orvane::services().dialogs;
    if (naming()) {
        // The name typed so far, even when the field still has the focus.
        const QString name = Edit11->text().trimmed();
        if (name.isEmpty()) {
            dialogs.warning("Add to Slide Show", "Enter a name for the new slide show under \"Create New Slide "
                                                 "Show:\" before adding pictures or music to it.");
            Edit11->setFocus();
            return false;
        }
        W.CURRENT_SLIDESHOW = name;
    } else if (!Store.findHeader(W.CURRENT_SLIDESHOW, nullptr)) {
        dialogs.warning("Add to Slide Show", "Choose a slide show under \"Select Slide Show:\" or click \"New "
                                             "Show\" to make one, then add pictures or music to it.");
        return false;
    }
    if (Store.findHeader(W.CURRENT_SLIDESHOW, nullptr))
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
        if (!Store.narrowedTo().isEmpty() && Store.narrowedTo() != W.CURRENT_SLIDESHOW)
            Store.narrowHeaders(W.CURRENT_SLIDESHOW);
        LoadSlideShowTree();
    }
    if (!refused.isEmpty())
        orvane::services().dialogs->warning(
            "Add to Slide Show", QStringLiteral("%1 not added to the slide show \"%2\":\n%3")
                                     .arg(refused.size() == 1 ? QStringLiteral("This file was")
                                                              : QStringLiteral("These files were"),
                                          W.CURRENT_SLIDESHOW.trimmed(), refused.join(QLatin1Char('\n'))));
}

void SlideShowArea::save() { SSSaveBtnClick(); }

void SlideShowArea::SSSaveBtnClick()
{
    // 1.
    if (!requireName(Edit11, "You must Enter a Slide Show Name and Description before saving."))
        return;
    // 2.
    W.CURRENT_SLIDESHOW = Edit11->text().trimmed();
    try {
        SaveSlideShowHeader();
        m_settingsOf = W.CURRENT_SLIDESHOW;
        // 3.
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
    // 4.
    Store.narrowHeaders(W.CURRENT_SLIDESHOW);
    LoadSlideShowTree();
    W.TOpenBtn->setEnabled(true);
}

// ---------------------------------------------------------------- deleting

void SlideShowArea::deleteItem()
{
    const QModelIndex index = selectedNode();
    if (TreeModel->rowCount() == 0 || !index.isValid())
        return;
    const OrganizerNode node = *TreeModel->node(index);
    auto &dialogs = *orvane::services().dialogs;
    try {
        if (node.header) {
            const QString name = node.link.trimmed();
            if (!dialogs.yesNo("Delete", "Do you want to Delete this Slide Show - " + name + " ?"))
                return;
            Store.deleteShow(name);
            if (m_settingsOf == name)
                m_settingsOf.clear();
            LoadSlideShowTree();
            FillSlideShowChoices();
            return;
        }
        if (!dialogs.yesNo("Delete", "Do you want to Delete this Photo or Music - " + fileNameOf(node.key) +
                                         " from Slide Show " + node.link + " ?"))
            return;
        Store.deleteFile(node.id, isAudioFile(node.key));
        Store.write();
    } catch (const std::exception &e) {
        dialogs.error(QString::fromUtf8(e.what()));
        return;
    }
    TreeModel->removeNode(index);
}

void SlideShowArea::MenuItem1Click()
{
    const QModelIndex index = selectedNode();
    const OrganizerNode *node = TreeModel->node(index);
    if (!node || node->header || node->kind != 0)
        return;
    W.MESSAGEWIN_MSG = "Do You Want to Delete - " + node->link + " from Slide Show - " + W.CURRENT_SLIDESHOWFILE + "?";
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    Store.deleteFile(node->id, false);
    Store.write();
}

void SlideShowArea::MenuItem2Click()
{
    W.MESSAGEWIN_MSG = "Do You Want to Delete All Pictures from Slide Show - " + W.CURRENT_SLIDESHOWFILE + "?" +
                       " If Creating a New Slide Show, Save with New Name before Deleting.";
    W.ShowMessageWin();
    if (W.CANCEL_FLG) {
        W.CANCEL_FLG = false;
        return;
    }
    Store.deleteAll();
}

void SlideShowArea::SortMenuClick(const QString &indexFieldNames) { Store.sortPictures(indexFieldNames); }

// ---------------------------------------------------------------- one picture's transition and time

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
    const QList<int> ids = selectedPictureIds();
    if (ids.isEmpty() || !ListBox4->currentItem())
        return;
    const QString effect = ListBox4->currentItem()->text().trimmed();
    for (int id : ids)
        Store.setEffect(id, effect);
}

void SlideShowArea::CMBTIMEClick()
{
    const QList<int> ids = selectedPictureIds();
    if (ids.isEmpty())
        return;
    qint64 exactMs = -1;
    const QString time = chosenTimeText(&exactMs);
    if (exactMs >= 0) {
        QList<QPair<int, qint64>> times;
        for (int id : ids)
            times.append({id, exactMs});
        Store.setTimesMs(times);
    } else {
        QList<QPair<int, QString>> times;
        for (int id : ids)
            times.append({id, time});
        Store.setTimes(times);
    }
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
        const int offered = CMBTIME->findText(picture.time + " Seconds");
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
    while (at < CMBTIME->count() && CMBTIME->itemData(at).isValid() && CMBTIME->itemData(at).toLongLong() < ms)
        ++at;
    CMBTIME->insertItem(at, timeLabel(ms) + " Seconds", ms);
    CMBTIME->setItemData(at, true, kAddedRole);
    CMBTIME->setCurrentIndex(at);
    m_timeShown = CMBTIME->currentText();
}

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
    if (!SAVESSPICT_FLG || CURRENT_SSPICTURE.isEmpty())
        return;
    for (const ShowFile &f : Store.picturesOf(W.CURRENT_SLIDESHOW))
        if (f.path == CURRENT_SSPICTURE)
            showTimeInList(f);
}

void SlideShowArea::ColorPicker1Click(const QColor &colour)
{
    const orvane::AlphaColor c = colour.rgba();
    if (RDFRAME1->isChecked())
        BACKGRND_CLR = c;
    else if (RDFRAME2->isChecked())
        INNERFRAM_CLR = c;
    else if (RDFRAME3->isChecked())
        OUTERFRAM_CLR = c;
}

void SlideShowArea::RD2DChange()
{
    const bool flat = RD2D->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{RDFRAME2, RDFRAME3, SSINNSPINF, SSOUTSPINF, Label40, CHKSTRETCH})
        w->setVisible(flat);
}

// ---------------------------------------------------------------- running

orvane::slideshow::PlayerSettings SlideShowArea::playerSettings() const
{
    orvane::slideshow::PlayerSettings p;
    p.show = W.CURRENT_SLIDESHOW;
    const QRadioButton *sizes[] = {RDSSSIZE0, RDSSSIZE1, RDSSSIZE2, RDSSSIZE3};
    for (int i = 0; i < 4; ++i)
        if (sizes[i]->isChecked())
            p.sizeCode = i;
    p.back = BACKGRND_CLR;
    p.inner = INNERFRAM_CLR;
    p.outer = OUTERFRAM_CLR;
    p.innerSize = SSINNSPINF->value();
    p.outerSize = SSOUTSPINF->value();
    p.stretch = CHKSTRETCH->isChecked();
    return p;
}

void SlideShowArea::SSRunBtnClick()
{
    // The show of the selected node, or else the one chosen in the list.
    QString show;
    if (const OrganizerNode *node = TreeModel->node(selectedNode()))
        show = node->link;
    else if (!naming() && CMBSLS->currentIndex() >= 0)
        show = CMBSLS->currentText();
    auto &dialogs = *orvane::services().dialogs;
    if (show.isEmpty() || !Store.findHeader(show, nullptr)) {
        dialogs.warning("Run Show", "Choose the slide show to run: select it under \"Select Slide Show:\" or click "
                                    "it in the list of slide shows, then click \"Run Show\".");
        return;
    }
    W.CURRENT_SLIDESHOW = show;
    if (Store.picturesOf(show).isEmpty()) {
        dialogs.warning("Run Show", "The slide show \"" + show + "\" has no pictures yet. Add pictures to it with "
                                    "the Open button, then click \"Run Show\".");
        return;
    }
    const orvane::slideshow::PlayerSettings p = playerSettings();
    if (!RD2D->isChecked()) { // the turning object, in the colour the picker shows
        TSLSRun2::Run({p.show, orvane::slideshow::objectOfButtons(RDSPHERE->isChecked(), RDTRIANGLE->isChecked(),
                                                                  RDCYLNDR->isChecked()),
                       p.sizeCode, p.stretch, ColorPicker1->colour().rgba()},
                      Store, &W);
        return;
    }
    TSSRun1::Run(p, Store, &W);
}

void SlideShowArea::SSStopBtnClick()
{
    SSStopBtn->setText("All");
    Store.narrowHeaders(QString());
    LoadSlideShowTree();
}

// ---------------------------------------------------------------- other tabs

void SlideShowArea::ShowSlideShowThumbnails(const QString &show)
{
    W.CURRENT_THUMBS = show;
    QStringList paths;
    for (const ShowFile &f : Store.picturesOf(show))
        paths << f.path;
    M.doors.thumbnails->listFiles(paths, show);
    W.setStatus(show);
}

void SlideShowArea::AddReceivedPicture(const QImage &picture, const QString &name, const QString &show)
{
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
        if (!Store.findHeader(show, nullptr))
            SaveSlideShowHeader();
        AddSlideShowFile(W.CURRENT_PATH);
    } catch (const std::exception &e) {
        orvane::services().dialogs->warning("Add to Slide Show", QString::fromUtf8(e.what()));
        return;
    }
    W.setActiveTab(orvane::MainTab::SlideShow);
    Store.narrowHeaders(show);
    LoadSlideShowTree();
}

void SlideShowArea::sendToPeer() { M.doors.peers->sendShow(); }

void SlideShowArea::changeStore(const std::function<void(orvane::slideshow::SlideShowStore &)> &writer)
{
    writer(Store);
    LoadSlideShowTree();
    FillSlideShowChoices();
}

void SlideShowArea::print() { TPrntPrmpt1::PrintBtnClick(W, M, TPrntPrmpt1::Page::SlideShows); }
