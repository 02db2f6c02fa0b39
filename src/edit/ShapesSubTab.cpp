// The Shapes sub-tab: the list of 68 figures, their preview, the inner and
// outer frame settings, the colour and pen of shapes, and drawing the chosen
// figure onto the working picture when the pointer is released in shape mode.
// The figures, frames and previews are the shape library's; this sub-tab
// keeps the shape fields and reads its controls for it.
#include "edit/ShapesSubTab.h"

#include "core/TOrvane1.h"
#include "edit/DrawingTools.h"
#include "edit/EditArea.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace shapes = orvane::shapes;

namespace {

// Creates a radio button and adds it to the group's layout, so the group must already have one.
// The groups made by group() below get a QHBoxLayout, which places their buttons side by side.
QRadioButton *radio(QGroupBox *group, const char *name, const QString &caption, bool checked)
{
    auto *b = makeControl<QRadioButton>(group, name, caption, QString());
    b->setText(caption);
    b->setChecked(checked);
    group->layout()->addWidget(b);
    return b;
}

// Makes a group box with a horizontal layout for radio() to fill. makeControl gets the trimmed
// caption, but the visible title keeps its spaces, so " INN " shows with its padding.
QGroupBox *group(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *g = makeControl<QGroupBox>(parent, name, caption.trimmed(), hint);
    g->setTitle(caption);
    new QHBoxLayout(g);
    return g;
}

} // namespace

// Copies the stored fields into the library's ShapeFields. Colours go from AlphaColor through
// fromRgba, so their alpha is kept. Each operation below reads the fields this way, lets the
// library change them, then writes them back with storeShapeFields.
shapes::ShapeFields ShapesSubTab::shapeFields() const
{
    shapes::ShapeFields f;
    f.WkPathData = WkPathData;
    f.HLDLIST8_INDEX = HLDLIST8_INDEX;
    f.IMAGENOBITMAP_FLG = IMAGENOBITMAP_FLG;
    f.DRWFIL_FLG = DRWFIL_FLG;
    f.DRWINN_FLG = DRWINN_FLG;
    f.DRWOUT_FLG = DRWOUT_FLG;
    f.PATHFILL_CLR = QColor::fromRgba(PATHFILL_CLR);
    f.PATHINN_CLR = QColor::fromRgba(PATHINN_CLR);
    f.PATHOUT_CLR = QColor::fromRgba(PATHOUT_CLR);
    f.DRWSHPPEN_THK = float(DRWSHPPEN_THK);
    return f;
}

// The reverse of shapeFields: colours are stored as rgba values and the float pen thickness widens
// to double. Any change the library made to its copy is lost unless this runs after it.
void ShapesSubTab::storeShapeFields(const shapes::ShapeFields &f)
{
    WkPathData = f.WkPathData;
    HLDLIST8_INDEX = f.HLDLIST8_INDEX;
    IMAGENOBITMAP_FLG = f.IMAGENOBITMAP_FLG;
    DRWFIL_FLG = f.DRWFIL_FLG;
    DRWINN_FLG = f.DRWINN_FLG;
    DRWOUT_FLG = f.DRWOUT_FLG;
    PATHFILL_CLR = f.PATHFILL_CLR.rgba();
    PATHINN_CLR = f.PATHINN_CLR.rgba();
    PATHOUT_CLR = f.PATHOUT_CLR.rgba();
    DRWSHPPEN_THK = f.DRWSHPPEN_THK;
}

// Reads the controls afresh on each call. The list row is −1 when nothing is chosen. A frame's
// mode is Add when its "+" radio is checked and Multiply otherwise, and its amount text is passed
// on unparsed. The colour target is Fill when neither Inner nor Outer is checked.
shapes::ShapeControls ShapesSubTab::shapeControls() const
{
    shapes::ShapeControls c;
    c.index = ListBox8->currentRow();
    c.inner = {RDINN1->isChecked() ? shapes::FrameMode::Add : shapes::FrameMode::Multiply, Edit2->text()};
    c.outer = {RDOUT1->isChecked() ? shapes::FrameMode::Add : shapes::FrameMode::Multiply, Edit3->text()};
    c.colorTarget = RDSHAPINN->isChecked()   ? shapes::ColorTarget::Inner
                    : RDSHAPOUT->isChecked() ? shapes::ColorTarget::Outer
                                             : shapes::ColorTarget::Fill;
    c.panelColor = ColorPanel3->color();
    return c;
}

// Both frame groups and both amount boxes are switched together; the colour group, colour panel
// and pen slider are left as they are.
void ShapesSubTab::enableFrameControls(bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(GRPSHPINN), static_cast<QWidget *>(GRPSHPOUT),
                             static_cast<QWidget *>(Edit2), static_cast<QWidget *>(Edit3)})
        control->setEnabled(on);
}

// The fields, Image7's current bitmap and the preview canvas are handed to the operation. Its
// painted bitmap and canvas then go back onto Image7, and the fields it changed are stored.
template <typename Operation>
void ShapesSubTab::onPreview(Operation operation)
{
    shapes::ShapeFields fields = shapeFields();
    shapes::ShapePreview preview{Image7->Bitmap(), Image7Canvas};
    {
        // Signals are blocked only while Image7 is emptied, so listeners never see the blank
        // state, only the painted bitmap set after the operation.
        const QSignalBlocker quiet(Image7);
        Image7->setBitmap(QImage()); // the preview is then painted without a copy
    }
    operation(fields, shapeControls(), preview);
    Image7->setBitmap(preview.bitmap);
    Image7Canvas = preview.canvas;
    // Stored last, so the fields keep whatever the operation set, such as the chosen row or flags.
    storeShapeFields(fields);
}

// Puts the list on the left at a fixed 250 wide, and a column on the right: preview, frame
// settings, colour group and panel, pen slider and the lamp button. Every handler dereferences the
// controls made here, so this must run first.
void ShapesSubTab::build()
{
    auto *layout = new QHBoxLayout(A.TabItem8);
    ListBox8 = makeControl<QListWidget>(A.TabItem8, "ListBox8", tr("Shapes"), tr("Select Shape to Add to Photo"));
    ListBox8->setFixedWidth(250);
    // The shapes are chosen by their row; their names are shown translated.
    for (const QString &name : shapes::shapeNames())
        ListBox8->addItem(QCoreApplication::translate("Shapes", name.toUtf8().constData()));
    layout->addWidget(ListBox8, 0, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    Image7 = makeControl<TImage>(A.TabItem8, "Image7", tr("Shape preview"), QString());
    Image7->setFixedSize(shapes::kPreviewSize, shapes::kPreviewSize);
    Image7->setWrapMode(TImage::WrapMode::Original);
    Image7->setStyleSheet("background: transparent;");
    side->addWidget(Image7, 0, Qt::AlignLeft);

    auto *frames = new QGridLayout;
    // The frames' groups show their short titles; a screen reader says what they are.
    GRPSHPINN = group(A.TabItem8, "GRPSHPINN", tr(" INN ", "short title of the inner frame"), QString());
    GRPSHPINN->setAccessibleName(tr("Inner frame"));
    // The "+" radios start checked, so both frames start in Add mode.
    RDINN1 = radio(GRPSHPINN, "RDINN1", "+", true);
    RDINN2 = radio(GRPSHPINN, "RDINN2", "x", false);
    RDINN1->setAccessibleName(tr("Inner frame: add"));
    RDINN2->setAccessibleName(tr("Inner frame: multiply"));
    Edit2 = makeControl<QLineEdit>(A.TabItem8, "Edit2", tr("Inner frame amount"), QString());
    // The inner amount starts as the text "-2" and the outer as "4"; shapeControls passes both on
    // as text.
    Edit2->setText("-2");
    Edit2->setFixedWidth(50);
    GRPSHPOUT = group(A.TabItem8, "GRPSHPOUT", tr(" OUT ", "short title of the outer frame"), QString());
    GRPSHPOUT->setAccessibleName(tr("Outer frame"));
    RDOUT1 = radio(GRPSHPOUT, "RDOUT1", "+", true);
    RDOUT2 = radio(GRPSHPOUT, "RDOUT2", "x", false);
    RDOUT1->setAccessibleName(tr("Outer frame: add"));
    RDOUT2->setAccessibleName(tr("Outer frame: multiply"));
    Edit3 = makeControl<QLineEdit>(A.TabItem8, "Edit3", tr("Outer frame amount"), QString());
    Edit3->setText("4");
    Edit3->setFixedWidth(50);
    frames->addWidget(GRPSHPINN, 0, 0);
    frames->addWidget(Edit2, 0, 1);
    frames->addWidget(GRPSHPOUT, 1, 0);
    frames->addWidget(Edit3, 1, 1);
    side->addLayout(frames);

    GRPSHAPE = group(A.TabItem8, "GRPSHAPE", tr(" Color "), tr("Add Fill to structure"));
    RDSHAPFILL = radio(GRPSHAPE, "RDSHAPFILL", tr("Fill"), true);
    RDSHAPINN = radio(GRPSHAPE, "RDSHAPINN", tr("Inner"), false);
    RDSHAPOUT = radio(GRPSHAPE, "RDSHAPOUT", tr("Outer"), false);
    side->addWidget(GRPSHAPE);
    ColorPanel3 = makeControl<TColorPanel>(A.TabItem8, "ColorPanel3", tr("Shape colour"), QString(), Qt::white);
    side->addWidget(ColorPanel3);

    auto *pen = new QHBoxLayout;
    auto *penLabel = makeControl<QLabel>(A.TabItem8, "Label8", tr("Pen:"), QString());
    penLabel->setText(tr("Pen:"));
    TrackBar5 = makeControl<QSlider>(A.TabItem8, "TrackBar5", tr("Pen:"), QString(), Qt::Horizontal);
    // Widths 1 to 20, starting at 1 to match DRWSHPPEN_THK's default of 1.0. The valueChanged
    // connection is made further down, so this initial value does not call TrackBar5Change.
    TrackBar5->setRange(1, 20);
    TrackBar5->setValue(1);
    penLabel->setBuddy(TrackBar5);
    pen->addWidget(penLabel);
    pen->addWidget(TrackBar5, 1);
    side->addLayout(pen);

    auto *onOff = new QHBoxLayout;
    TDrwOnOffBtn = makeControl<QToolButton>(A.TabItem8, "TDrwOnOffBtn", tr("Add shape to Photo"), tr("Activate add shape to Photo"));
    TDrwOnOffBtn->setFixedSize(38, 38);
    ImageOnOff2 = makeControl<TImage>(TDrwOnOffBtn, "ImageOnOff2",
                                      QCoreApplication::translate("EditPanel", "%1: off", "a lamp switched off").arg(tr("Add shape to Photo")),
                                      tr("Activate add shape to Photo"));
    // The lamp's name and its off state are kept as properties on the image, which
    // TDrwOnOffBtnClick hands to the shared mode toggle.
    ImageOnOff2->setProperty("lampName", tr("Add shape to Photo"));
    ImageOnOff2->setFixedSize(28, 28);
    ImageOnOff2->setWrapMode(TImage::WrapMode::Fit);
    ImageOnOff2->setProperty("lampOn", false);
    auto *inside = new QHBoxLayout(TDrwOnOffBtn);
    inside->setContentsMargins(4, 4, 4, 4);
    inside->addWidget(ImageOnOff2);
    onOff->addWidget(TDrwOnOffBtn);
    onOff->addStretch(1);
    side->addLayout(onOff);
    side->addStretch(1);
    layout->addLayout(side, 1);

    // Only itemClicked is connected, so a row changed with the keyboard does not redraw the
    // preview; clicking the same row again does.
    connect(ListBox8, &QListWidget::itemClicked, this, [this] { ListBox8ItemClick(); });
    // clicked rather than toggled: each handler runs on every click, even on the radio already
    // checked, and never when a radio is unchecked by another.
    connect(RDSHAPFILL, &QRadioButton::clicked, this, &ShapesSubTab::RDSHAPFILLClick);
    connect(RDSHAPINN, &QRadioButton::clicked, this, &ShapesSubTab::RDSHAPINNClick);
    connect(RDSHAPOUT, &QRadioButton::clicked, this, &ShapesSubTab::RDSHAPOUTClick);
    connect(ColorPanel3, &TColorPanel::colorChanged, this, &ShapesSubTab::ColorPanel3Change);
    connect(TrackBar5, &QSlider::valueChanged, this, &ShapesSubTab::TrackBar5Change);
    // The button and the lamp image inside it go to one handler, so a click on either switches
    // shape mode.
    connect(TDrwOnOffBtn, &QToolButton::clicked, this, &ShapesSubTab::TDrwOnOffBtnClick);
    connect(ImageOnOff2, &TImage::clicked, this, &ShapesSubTab::TDrwOnOffBtnClick);
}

// Returns when no row is chosen (−1) or the row is past the list's end. The library then takes the
// figure, draws its preview and reports whether frames apply to it. The frame controls are
// switched only after the preview is stored.
void ShapesSubTab::ListBox8ItemClick()
{
    const int index = ListBox8->currentRow();
    if (index < 0 || index >= ListBox8->count())
        return;
    bool framesEnabled = true;
    onPreview([&](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        framesEnabled = shapes::chooseShape(f, c, p);
    });
    enableFrameControls(framesEnabled);
}

// Choosing Fill changes only the fields; unlike Inner and Outer, it does not redraw the preview.
void ShapesSubTab::RDSHAPFILLClick()
{
    shapes::ShapeFields fields = shapeFields();
    shapes::fillChosen(fields, shapeControls());
    storeShapeFields(fields);
}

// Draws the inner frame on the preview using the current mode, amount and panel colour.
void ShapesSubTab::RDSHAPINNClick()
{
    onPreview([](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        shapes::DrawShapeInnerFrame(f, c, p);
    });
}

// Same as the inner case, but for the outer frame.
void ShapesSubTab::RDSHAPOUTClick()
{
    onPreview([](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        shapes::DrawShapeOuterFrame(f, c, p);
    });
}

// The panel's colour is read when a fill or a frame is next taken.
void ShapesSubTab::ColorPanel3Change() {}

// The width is set against the main picture's canvas, A.Draw->Image1Canvas, not the preview's. The
// fields then keep whatever the library set.
void ShapesSubTab::TrackBar5Change()
{
    shapes::ShapeFields fields = shapeFields();
    shapes::setShapePenWidth(fields, A.Draw->Image1Canvas, TrackBar5->value());
    storeShapeFields(fields);
}

// The controls are read once and used both to draw and, afterwards, to decide whether the chosen
// row leaves the frame controls enabled. The figure is placed using A.Draw's WKBGNREG_X and
// WKBGNREG_Y on the main canvas.
void ShapesSubTab::ShapeDraw(QImage &picture)
{
    shapes::ShapeFields fields = shapeFields();
    const shapes::ShapeControls controls = shapeControls();
    shapes::ShapeDraw(fields, controls, picture, A.Draw->Image1Canvas,
                      QPointF(A.Draw->WKBGNREG_X, A.Draw->WKBGNREG_Y));
    storeShapeFields(fields);
    enableFrameControls(shapes::shapeFrameControlsEnabled(controls.index));
}

// Switches the editor's shared drawing mode under the key "SHAPE", with ImageOnOff2 as its lamp.
void ShapesSubTab::TDrwOnOffBtnClick() { A.Draw->toggleSharedMode(ImageOnOff2, QStringLiteral("SHAPE")); }
