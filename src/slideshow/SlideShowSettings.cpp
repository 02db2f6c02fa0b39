// The Slide Show tab's settings panel: its controls (the show's name and
// description, the buttons, the video panel, the time and transition of the
// pictures added next, the window size, 2D or 3D, colours and frames, the
// preview), and the settings they hold: a show's stored header put into
// them, the header and the player's settings taken from them.
#include "slideshow/SlideShowArea.h"

#include "core/Services.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "slideshow/ColorSwatches.h"
#include "slideshow/ShowVideoPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

using namespace orvane::slideshow;

// Builds Panel1 as a scroll area whose content widget holds one vertical layout. The controls
// stack from top to bottom in the order of the calls below. Every control pointer stays null until
// this has run, so editorSettings, loadSettings, playerSettings and the click handlers must not
// run before it. The video panel is built from M.shows, so the models must already be in place.
void SlideShowArea::buildSettingsPanel()
{
    Panel1 = makeControl<QWidget>(page(), "Panel1", tr("Slide show settings"), QString());
    // The settings scroll when the window is too low for all of them.
    auto *scroll = new QScrollArea(Panel1);
    scroll->setObjectName("Panel1Scroll");
    // A resizable widget keeps the content as wide as the scroll area's viewport. With the
    // horizontal bar off, the settings only ever scroll vertically.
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
    // The label is written through the caller's pointer reference, so member labels (Label37) and
    // local ones (descriptionLabel) are made the same way. It joins the layout at the moment of
    // the call, which puts it just above the control added next.
    auto label = [content, panel](QLabel *&slot, const char *name, const QString &text) {
        slot = new QLabel(text, content);
        slot->setObjectName(QString::fromLatin1(name));
        panel->addWidget(slot);
    };
    // The callers pass the control's own tool tip, so the accessible description repeats it.
    auto field = [panel](QWidget *w, const QString &hint) {
        w->setAccessibleDescription(hint);
        panel->addWidget(w);
    };
    label(Label37, "Label37", tr("Select Slide Show:"));
    CMBSLS = makeControl<QComboBox>(content, "CMBSLS", tr("Select Slide Show"),
                                    tr("Select Slide Show or Enter Name for New Slide Show"));
    Label37->setBuddy(CMBSLS);
    field(CMBSLS, CMBSLS->toolTip());
    label(Label38, "Label38", tr("Create New Slide Show:"));
    Edit11 = makeControl<QLineEdit>(content, "Edit11", tr("Create New Slide Show"), tr("Enter Name for New Slide Show"));
    Label38->setBuddy(Edit11);
    field(Edit11, Edit11->toolTip());
    // The naming mode ("New Show", m_naming) shows these two. Until then the show is picked in
    // CMBSLS.
    Label38->hide();
    Edit11->hide();
    QLabel *descriptionLabel = nullptr;
    label(descriptionLabel, "Label39", tr("Slide Show Description:"));
    Edit12 = makeControl<QLineEdit>(content, "Edit12", tr("Slide Show Description"), tr("Enter Slide Show Description"));
    descriptionLabel->setBuddy(Edit12);
    field(Edit12, Edit12->toolTip());

    auto *buttons = new QHBoxLayout;
    // The four buttons share the row `buttons`, which joins the panel only after the last of them.
    auto button = [this, content, buttons](QToolButton *&slot, const char *name, const QString &caption, const QString &hint) {
        slot = makeControl<QToolButton>(content, name, caption, hint);
        slot->setText(caption);
        slot->setAccessibleDescription(hint);
        buttons->addWidget(slot);
    };
    button(SSNewBtn, "SSNewBtn", tr("New Show"), tr("Create New Slide Show"));
    button(SSSaveBtn, "SSSaveBtn", tr("Save"), tr("Save New Slide Show"));
    button(SSRunBtn, "SSRunBtn", tr("Run Show"), tr("Play the Slide Show"));
    // The second argument to tr is the translators' disambiguation, because "All" alone could be
    // translated several ways.
    button(SSStopBtn, "SSStopBtn", tr("All", "button: show all slide shows"), tr("Show All Slide Shows, Stop the Music"));
    panel->addLayout(buttons);
    // On a row of its own: the row above is as wide as the panel allows.
    SSAlbumBtn = makeControl<QToolButton>(content, "SSAlbumBtn", tr("Use Album..."),
                                          tr("Add the pictures of a photo album to this slide show"));
    SSAlbumBtn->setText(tr("Use Album..."));
    SSAlbumBtn->setAccessibleDescription(SSAlbumBtn->toolTip());
    panel->addWidget(SSAlbumBtn, 0, Qt::AlignLeft);
    connect(SSAlbumBtn, &QToolButton::clicked, this, &SlideShowArea::SSAlbumBtnClick);
    VideoPanel = new ShowVideoPanel(M.shows, content);
    panel->addWidget(VideoPanel);
    // The tree is rebuilt first, then syncTimeList reads the selected picture's new time from the
    // shows model. It does nothing unless a file of the show is selected.
    connect(VideoPanel, &ShowVideoPanel::timesChanged, this, [this] {
        LoadSlideShowTree();
        syncTimeList(); // the selected picture's new time
    });

    QLabel *timeLabel = nullptr;
    label(timeLabel, "Label41", tr("Select Seconds to Show Picture:"));
    CMBTIME = makeControl<QComboBox>(content, "CMBTIME", tr("Seconds to Show Picture"), tr("Select Time to Show Photo"));
    // The items show the time in the user's language; each holds its milliseconds.
    for (int s = 3; s <= 20; ++s)
        CMBTIME->addItem(tr("%1 Seconds").arg(s, 2), s * 1000);
    CMBTIME->addItem(tr("%1 Seconds").arg(25), 25000);
    CMBTIME->addItem(tr("%1 Seconds").arg(30), 30000);
    // The blank item has no data. chosenTimeText then reads the text instead, and showTimeInList's
    // sorted insert stops at it, so added times go before it.
    CMBTIME->addItem(" ");
    CMBTIME->setCurrentIndex(2); // " 5 Seconds"
    timeLabel->setBuddy(CMBTIME);
    field(CMBTIME, CMBTIME->toolTip());
    QLabel *transitionLabel = nullptr;
    label(transitionLabel, "Label42", tr("Select Transition:"));
    ListBox4 = makeControl<QListWidget>(content, "ListBox4", tr("Transition"), tr("Select Transition Effect between Photos"));
    ListBox4->setFixedHeight(120);
    transitionLabel->setBuddy(ListBox4);
    panel->addWidget(ListBox4);

    buildWindowControls(content, panel);
    panel->addStretch();
}

// The player window's size, 2D or a turning object, colours and frame sizes,
// and the preview of the selected picture.
void SlideShowArea::buildWindowControls(QWidget *content, QVBoxLayout *panel)
{
    // Each group box gets a grid and a QButtonGroup, which makes its radios exclusive. Radio i
    // goes to row i / columns, column i % columns: with 2 columns the four sizes fill (0,0),
    // (0,1), (1,0), (1,1). The box is returned so a caller can add more widgets to its grid.
    auto radios = [content, panel](const QString &title, const QString &hint,
                                std::initializer_list<std::pair<QRadioButton **, std::pair<const char *, QString>>> list,
                                int columns) {
        auto *box = makeControl<QGroupBox>(content, "", title.trimmed(), hint, title);
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(4, 2, 4, 2);
        auto *group = new QButtonGroup(box);
        int i = 0;
        for (const auto &[slot, names] : list) {
            *slot = makeControl<QRadioButton>(box, names.first, names.second.trimmed(), QString(), names.second);
            group->addButton(*slot, i);
            grid->addWidget(*slot, i / columns, i % columns);
            ++i;
        }
        panel->addWidget(box);
        return box;
    };
    radios(" " + tr("Select Size of Slide Show Window") + " ", tr("Select Size of Slide Show Window"),
           {{&RDSSSIZE0, {"RDSSSIZE0", " " + tr("25 Percent of Screen")}},
            {&RDSSSIZE1, {"RDSSSIZE1", " " + tr("50 Percent of Screen")}},
            {&RDSSSIZE2, {"RDSSSIZE2", " " + tr("75 Percent of Screen")}},
            {&RDSSSIZE3, {"RDSSSIZE3", " " + tr("100 Percent of Screen")}}},
           2);
    // These checked radios (50 %, 2D, Background) are the defaults until loadSettings puts a
    // stored show's values in.
    RDSSSIZE1->setChecked(true);
    radios(" " + tr("2 or 3D") + " ", tr("Select object to display Photo"),
           {{&RD2D, {"RD2D", tr("2D")}}, {&RDCUBE, {"RDCUBE", tr("Cube")}}, {&RDSPHERE, {"RDSPHERE", tr("Sphere")}},
            {&RDTRIANGLE, {"RDTRIANGLE", tr("Cone")}}, {&RDCYLNDR, {"RDCYLNDR", tr("Cylinder")}}},
           5);
    RD2D->setChecked(true);
    QGroupBox *colours = radios(" " + tr("Set Background Color"), tr("Set Background or Frame Color"),
                                {{&RDFRAME1, {"RDFRAME1", tr("Background")}}, {&RDFRAME2, {"RDFRAME2", tr("Inner Frame")}},
                                 {&RDFRAME3, {"RDFRAME3", tr("Outer Frame")}}},
                                3);
    RDFRAME1->setChecked(true);
    ColorPicker1 = new ColorSwatches(colours);
    ColorPicker1->setObjectName("ColorPicker1");
    ColorPicker1->setAccessibleName(tr("Colour"));
    // The three frame radios fill row 0 of a 3-column grid, so the swatches take row 1 across all
    // three columns. ColorPicker1Click sends a picked colour to whichever radio is checked.
    static_cast<QGridLayout *>(colours->layout())->addWidget(ColorPicker1, 1, 0, 1, 3);
    Label40 = new QLabel(tr("Select BackGround, Inner or Outer Frame, set Color and Size."), content);
    Label40->setObjectName("Label40");
    Label40->setWordWrap(true);
    panel->addWidget(Label40);
    auto *sizes = new QHBoxLayout;
    SSINNSPINF = makeControl<QSpinBox>(content, "SSINNSPINF", tr("Inner frame size"), tr("Select Frame Size"));
    SSOUTSPINF = makeControl<QSpinBox>(content, "SSOUTSPINF", tr("Outer frame size"), tr("Select Frame Size"));
    for (QSpinBox *s : {SSINNSPINF, SSOUTSPINF}) {
        // The frame sizes run from 0 to 200. QSpinBox clamps any other value that loadSettings
        // sets.
        s->setRange(0, 200);
        sizes->addWidget(s);
    }
    CHKSTRETCH = makeControl<QCheckBox>(content, "CHKSTRETCH", tr("Stretch Photo"), tr("Stretch the pictures to the window"),
                                        tr("Stretch Photo"));
    sizes->addWidget(CHKSTRETCH);
    panel->addLayout(sizes);
    // The preview starts hidden at a fixed height of 90, with the picture fitted inside it.
    Image4 = makeControl<TImage>(content, "Image4", tr("Preview of the selected picture"), QString());
    Image4->setWrapMode(TImage::WrapMode::Fit);
    Image4->setFixedHeight(90);
    Image4->hide();
    panel->addWidget(Image4);
}

// Each option is the index of its checked radio; with exclusive groups there is at most one. The
// colours come from the members, not from a control, because the swatches only report clicks.
// Every call stamps dateCreated with the service clock's present time in the locale's short
// format.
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

// An out-of-range pcntScreen or geometry leaves the radio checked before in place. The colours go
// into the members only, and the swatches show nothing of them. m_settingsOf records which show
// the controls now hold.
void SlideShowArea::loadSettings(const ShowHeader &h)
{
    const ShowSettings &s = h.settings;
    // The name is written even while Edit11 is hidden, so the naming mode starts from it.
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

// QColor::rgba gives 0xAARRGGBB, so opaque red becomes 0xFFFF0000. Only the member of the checked
// radio changes, and nothing changes when none is checked.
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

// The frames, their sizes and the stretch box are shown for 2D only; with an object only the
// Background radio remains. Hidden controls keep their values, and editorSettings and
// playerSettings still read them.
void SlideShowArea::RD2DChange()
{
    const bool flat = RD2D->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{RDFRAME2, RDFRAME3, SSINNSPINF, SSOUTSPINF, Label40, CHKSTRETCH})
        w->setVisible(flat);
}

// The player is given the window's current show (W.CURRENT_SLIDESHOW), the size code, the colours,
// the frame sizes and the stretch. The description and the 2D/3D choice are not part of it.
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
