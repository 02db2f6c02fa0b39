// The Shapes sub-tab: the list of 68 figures, their preview, the inner and
// outer frame settings, the colour and pen of shapes, and drawing the chosen
// figure onto the working picture when the pointer is released in shape mode.
// The figures, frames and previews are the shape library's; this file keeps
// the main window's shape fields and reads the sub-tab's controls for it.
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

shapes::ShapeFields shapeFields(const TOrvane1 &w)
{
    shapes::ShapeFields f;
    f.WkPathData = w.WkPathData;
    f.HLDLIST8_INDEX = w.HLDLIST8_INDEX;
    f.IMAGENOBITMAP_FLG = w.IMAGENOBITMAP_FLG;
    f.DRWFIL_FLG = w.DRWFIL_FLG;
    f.DRWINN_FLG = w.DRWINN_FLG;
    f.DRWOUT_FLG = w.DRWOUT_FLG;
    f.PATHFILL_CLR = QColor::fromRgba(w.PATHFILL_CLR);
    f.PATHINN_CLR = QColor::fromRgba(w.PATHINN_CLR);
    f.PATHOUT_CLR = QColor::fromRgba(w.PATHOUT_CLR);
    f.DRWSHPPEN_THK = float(w.DRWSHPPEN_THK);
    return f;
}

void storeShapeFields(TOrvane1 &w, const shapes::ShapeFields &f)
{
    w.WkPathData = f.WkPathData;
    w.HLDLIST8_INDEX = f.HLDLIST8_INDEX;
    w.IMAGENOBITMAP_FLG = f.IMAGENOBITMAP_FLG;
    w.DRWFIL_FLG = f.DRWFIL_FLG;
    w.DRWINN_FLG = f.DRWINN_FLG;
    w.DRWOUT_FLG = f.DRWOUT_FLG;
    w.PATHFILL_CLR = f.PATHFILL_CLR.rgba();
    w.PATHINN_CLR = f.PATHINN_CLR.rgba();
    w.PATHOUT_CLR = f.PATHOUT_CLR.rgba();
    w.DRWSHPPEN_THK = f.DRWSHPPEN_THK;
}

// The sub-tab's controls at this moment.
shapes::ShapeControls shapeControls(const TOrvane1 &w)
{
    shapes::ShapeControls c;
    c.index = w.Editor->ListBox8->currentRow();
    c.inner = {w.Editor->RDINN1->isChecked() ? shapes::FrameMode::Add : shapes::FrameMode::Multiply, w.Editor->Edit2->text()};
    c.outer = {w.Editor->RDOUT1->isChecked() ? shapes::FrameMode::Add : shapes::FrameMode::Multiply, w.Editor->Edit3->text()};
    c.colorTarget = w.Editor->RDSHAPINN->isChecked()   ? shapes::ColorTarget::Inner
                    : w.Editor->RDSHAPOUT->isChecked() ? shapes::ColorTarget::Outer
                                               : shapes::ColorTarget::Fill;
    c.panelColor = w.Editor->ColorPanel3->color();
    return c;
}

void enableFrameControls(TOrvane1 &w, bool on)
{
    for (QWidget *control : {static_cast<QWidget *>(w.Editor->GRPSHPINN), static_cast<QWidget *>(w.Editor->GRPSHPOUT),
                             static_cast<QWidget *>(w.Editor->Edit2), static_cast<QWidget *>(w.Editor->Edit3)})
        control->setEnabled(on);
}

// Runs a preview operation of the library on Image7 with the window's fields.
template <typename Operation>
void onPreview(TOrvane1 &w, Operation operation)
{
    shapes::ShapeFields fields = shapeFields(w);
    shapes::ShapePreview preview{w.Editor->Image7->Bitmap(), w.Editor->Image7Canvas};
    {
        const QSignalBlocker quiet(w.Editor->Image7);
        w.Editor->Image7->setBitmap(QImage()); // the preview is then painted without a copy
    }
    operation(fields, shapeControls(w), preview);
    w.Editor->Image7->setBitmap(preview.bitmap);
    w.Editor->Image7Canvas = preview.canvas;
    storeShapeFields(w, fields);
}

QRadioButton *radio(QGroupBox *group, const char *name, const QString &caption, bool checked)
{
    auto *b = makeControl<QRadioButton>(group, name, caption, QString());
    b->setText(caption);
    b->setChecked(checked);
    group->layout()->addWidget(b);
    return b;
}

QGroupBox *group(QWidget *parent, const char *name, const QString &caption, const QString &hint)
{
    auto *g = makeControl<QGroupBox>(parent, name, caption.trimmed(), hint);
    g->setTitle(caption);
    new QHBoxLayout(g);
    return g;
}

} // namespace

void EditArea::BuildShapesSubTab()
{
    auto *layout = new QHBoxLayout(TabItem8);
    ListBox8 = makeControl<QListWidget>(TabItem8, "ListBox8", "Shapes", "Select Shape to Add to Photo");
    ListBox8->setFixedWidth(250);
    ListBox8->addItems(shapes::shapeNames());
    layout->addWidget(ListBox8, 0, Qt::AlignTop);

    auto *side = new QVBoxLayout;
    Image7 = makeControl<TImage>(TabItem8, "Image7", "Shape preview", QString());
    Image7->setFixedSize(shapes::kPreviewSize, shapes::kPreviewSize);
    Image7->setWrapMode(TImage::WrapMode::Original);
    Image7->setStyleSheet("background: transparent;");
    side->addWidget(Image7, 0, Qt::AlignLeft);

    auto *frames = new QGridLayout;
    // The frames' groups show their short titles; a screen reader says what they are.
    GRPSHPINN = group(TabItem8, "GRPSHPINN", " INN ", QString());
    GRPSHPINN->setAccessibleName("Inner frame");
    RDINN1 = radio(GRPSHPINN, "RDINN1", "+", true);
    RDINN2 = radio(GRPSHPINN, "RDINN2", "x", false);
    RDINN1->setAccessibleName("Inner frame: add");
    RDINN2->setAccessibleName("Inner frame: multiply");
    Edit2 = makeControl<QLineEdit>(TabItem8, "Edit2", "Inner frame amount", QString());
    Edit2->setText("-2");
    Edit2->setFixedWidth(50);
    GRPSHPOUT = group(TabItem8, "GRPSHPOUT", " OUT ", QString());
    GRPSHPOUT->setAccessibleName("Outer frame");
    RDOUT1 = radio(GRPSHPOUT, "RDOUT1", "+", true);
    RDOUT2 = radio(GRPSHPOUT, "RDOUT2", "x", false);
    RDOUT1->setAccessibleName("Outer frame: add");
    RDOUT2->setAccessibleName("Outer frame: multiply");
    Edit3 = makeControl<QLineEdit>(TabItem8, "Edit3", "Outer frame amount", QString());
    Edit3->setText("4");
    Edit3->setFixedWidth(50);
    frames->addWidget(GRPSHPINN, 0, 0);
    frames->addWidget(Edit2, 0, 1);
    frames->addWidget(GRPSHPOUT, 1, 0);
    frames->addWidget(Edit3, 1, 1);
    side->addLayout(frames);

    GRPSHAPE = group(TabItem8, "GRPSHAPE", " Color ", "Add Fill to structure");
    RDSHAPFILL = radio(GRPSHAPE, "RDSHAPFILL", "Fill", true);
    RDSHAPINN = radio(GRPSHAPE, "RDSHAPINN", "Inner", false);
    RDSHAPOUT = radio(GRPSHAPE, "RDSHAPOUT", "Outer", false);
    side->addWidget(GRPSHAPE);
    ColorPanel3 = makeControl<TColorPanel>(TabItem8, "ColorPanel3", "Shape colour", QString(), Qt::white);
    side->addWidget(ColorPanel3);

    auto *pen = new QHBoxLayout;
    auto *penLabel = makeControl<QLabel>(TabItem8, "Label8", "Pen:", QString());
    penLabel->setText("Pen:");
    TrackBar5 = makeControl<QSlider>(TabItem8, "TrackBar5", "Pen:", QString(), Qt::Horizontal);
    TrackBar5->setRange(1, 20);
    TrackBar5->setValue(1);
    penLabel->setBuddy(TrackBar5);
    pen->addWidget(penLabel);
    pen->addWidget(TrackBar5, 1);
    side->addLayout(pen);

    auto *onOff = new QHBoxLayout;
    TDrwOnOffBtn = makeControl<QToolButton>(TabItem8, "TDrwOnOffBtn", "Add shape to Photo", "Activate add shape to Photo");
    TDrwOnOffBtn->setFixedSize(38, 38);
    ImageOnOff2 = makeControl<TImage>(TDrwOnOffBtn, "ImageOnOff2", "Add shape to Photo: off", "Activate add shape to Photo");
    ImageOnOff2->setProperty("lampName", "Add shape to Photo");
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

    connect(ListBox8, &QListWidget::itemClicked, this, [this] { ListBox8ItemClick(); });
    connect(RDSHAPFILL, &QRadioButton::clicked, this, &EditArea::RDSHAPFILLClick);
    connect(RDSHAPINN, &QRadioButton::clicked, this, &EditArea::RDSHAPINNClick);
    connect(RDSHAPOUT, &QRadioButton::clicked, this, &EditArea::RDSHAPOUTClick);
    connect(ColorPanel3, &TColorPanel::colorChanged, this, &EditArea::ColorPanel3Change);
    connect(TrackBar5, &QSlider::valueChanged, this, &EditArea::TrackBar5Change);
    connect(TDrwOnOffBtn, &QToolButton::clicked, this, &EditArea::TDrwOnOffBtnClick);
    connect(ImageOnOff2, &TImage::clicked, this, &EditArea::TDrwOnOffBtnClick);
}

void EditArea::ListBox8ItemClick()
{
    const int index = ListBox8->currentRow();
    if (index < 0 || index >= ListBox8->count())
        return;
    bool framesEnabled = true;
    onPreview(W, [&](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        framesEnabled = shapes::chooseShape(f, c, p);
    });
    enableFrameControls(W, framesEnabled);
}

void EditArea::RDSHAPFILLClick()
{
    shapes::ShapeFields fields = shapeFields(W);
    shapes::fillChosen(fields, shapeControls(W));
    storeShapeFields(W, fields);
}

void EditArea::RDSHAPINNClick()
{
    onPreview(W, [](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        shapes::DrawShapeInnerFrame(f, c, p);
    });
}

void EditArea::RDSHAPOUTClick()
{
    onPreview(W, [](shapes::ShapeFields &f, const shapes::ShapeControls &c, shapes::ShapePreview &p) {
        shapes::DrawShapeOuterFrame(f, c, p);
    });
}

// The panel's colour is read when a fill or a frame is next taken.
void EditArea::ColorPanel3Change() {}

void EditArea::TrackBar5Change()
{
    shapes::ShapeFields fields = shapeFields(W);
    shapes::setShapePenWidth(fields, Image1Canvas, TrackBar5->value());
    storeShapeFields(W, fields);
}

void EditArea::ShapeDraw(QImage &picture)
{
    shapes::ShapeFields fields = shapeFields(W);
    const shapes::ShapeControls controls = shapeControls(W);
    shapes::ShapeDraw(fields, controls, picture, Image1Canvas, QPointF(W.WKBGNREG_X, W.WKBGNREG_Y));
    storeShapeFields(W, fields);
    enableFrameControls(W, shapes::shapeFrameControlsEnabled(controls.index));
}
