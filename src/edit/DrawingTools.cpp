// The Draw sub-tab, and the pointer state machine of the working picture
// Image1 that every drawing tool (shapes, text and merge included) goes
// through: a press starts a stroke, each move restores the stroke snapshot
// Image6 (with an outline preview for rectangles and ellipses), and the
// release draws, refreshes the snapshot and records an undo step.
#include "edit/DrawingTools.h"

#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "edit/MergeSubTab.h"
#include "edit/ShapesSubTab.h"
#include "edit/TextSubTab.h"
#include "edit/UndoSteps.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "widgets/PaintedIconEngine.h"
#include "edit/ColorPanel.h"
#include "engines/shapes/Strokes.h"
#include "engines/undo/SnapshotWriter.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTextOption>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// DRAW_MODE holds one of these strings. Every branch in this file compares it against them by
// string equality, so a mode set from another sub-tab must match the spelling exactly.
const QString kLine = QStringLiteral("LINE");
const QString kArc = QStringLiteral("ARC");
const QString kPoint = QStringLiteral("POINT");
const QString kRectangle = QStringLiteral("RECTANGLE");
const QString kRndRectangle = QStringLiteral("RNDRECTANGLE");
const QString kEllipse = QStringLiteral("ELLIPSE");
const QString kFont = QStringLiteral("FONT");
const QString kShape = QStringLiteral("SHAPE");
const QString kMerge = QStringLiteral("MERGE");

// The same radius is used for drawing the rounded rectangle and for measuring its undo tiles, so
// the recorded area matches what was painted.
constexpr qreal kCornerRadius = 10;

// These three tools build WKRECT by dragging and get an outline preview on each move.
bool isRectangleMode(const QString &mode)
{
    return mode == kRectangle || mode == kRndRectangle || mode == kEllipse;
}

// The tiles a release of the line, dot, rectangle and merge tools paints
// on (an undo step then records only those); none for the other tools,
// whose whole picture is recorded.
std::optional<QRegion> strokeArea(const QString &mode, const QPointF &p1, const QPointF &p2, const QRectF &rect,
                                  QPen pen, bool filled, const QRect &bounds)
{
    // Lines and dot drags are open paths measured unfilled. A dot click is measured as a filled
    // circle of radius max(pen width, 1); for example, a 5-pixel pen gives a circle of radius 5
    // around the click, which covers the round dot of diameter 5.
    QPainterPath figure;
    if (mode == kLine) {
        figure.moveTo(p1);
        figure.lineTo(p2);
        return orvane::undo::paintedTiles(figure, pen, false, bounds);
    }
    if (mode == kPoint) {
        // This round cap matches the pen Image1MouseUp uses for dots.
        pen.setCapStyle(Qt::RoundCap);
        if (p1 == p2) {
            const qreal r = std::max<qreal>(pen.widthF(), 1.0);
            figure.addEllipse(p1, r, r);
            return orvane::undo::paintedTiles(figure, pen, true, bounds);
        }
        figure.moveTo(p1);
        figure.lineTo(p2);
        return orvane::undo::paintedTiles(figure, pen, false, bounds);
    }
    if (mode == kRectangle)
        figure.addRect(rect);
    else if (mode == kRndRectangle)
        figure.addRoundedRect(rect, kCornerRadius, kCornerRadius);
    else if (mode == kEllipse)
        figure.addEllipse(rect);
    else if (mode == kMerge) {
        // The merge paints a picture, not a stroke, so its area is the whole rectangle, measured
        // filled with a default pen. Normalizing turns a rectangle dragged up or left, which has
        // negative width or height, into positive extents.
        figure.addRect(rect.normalized());
        return orvane::undo::paintedTiles(figure, QPen(), true, bounds);
    } else
        return std::nullopt;
    // Only the three rectangle tools reach this line. A checked fill box makes their interior
    // count as painted.
    return orvane::undo::paintedTiles(figure, pen, filled, bounds);
}

// The press point written as a whole number, as the status label shows it.
QString wholeNumber(float v)
{
    // std::lround rounds halves away from zero, so 12.5 shows as 13 and -0.5 as -1.
    return QString::number(std::lround(v));
}

using orvane::shapes::makePaintable;
using orvane::edit::beginScene;
using orvane::edit::label;
using orvane::edit::lampRow;
using orvane::edit::takePicture;

// The stroke width and colour come from the canvas style, so the preview and the release use the
// same pen. The default flat cap matters only for lines and arcs.
QPen strokePen(const orvane::shapes::CanvasStyle &canvas, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(QBrush(canvas.strokeColor), canvas.strokeWidth, Qt::SolidLine, cap, Qt::MiterJoin);
}

// The outline of a rectangle tool's figure in a rectangle.
void strokeFigure(QPainter &painter, const QString &mode, const QRectF &rect)
{
    if (mode == kRectangle)
        painter.drawRect(rect);
    else if (mode == kRndRectangle)
        painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius);
    else if (mode == kEllipse)
        painter.drawEllipse(rect);
}

// The picture of a drawing tool, drawn as vectors at whatever size and
// device pixel ratio the button asks for, so it stays sharp at every scale
// factor. The figure is drawn dark over a light halo: it reads on the light
// and the dark styles alike.
class ToolIconEngine final : public PaintedIconEngine {
public:
    explicit ToolIconEngine(QString mode) : m_mode(std::move(mode)) {}

    // For a 40 x 30 rectangle, side is 30, the origin moves 5 pixels right and the scale is 1.25.
    // The 4-unit light pen is drawn before the 2-unit dark one, which leaves a 1-unit halo on each
    // side of every stroke.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The figure is designed on a 24 x 24 grid, scaled to the rectangle.
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        const bool disabled = mode == QIcon::Disabled;
        // Disabled buttons get a fainter halo and a grey figure.
        drawFigure(*painter, QPen(QColor(255, 255, 255, disabled ? 90 : 200), 4.0, Qt::SolidLine, Qt::RoundCap));
        drawFigure(*painter, QPen(disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x20, 0x20, 0x20), 2.0,
                                  Qt::SolidLine, Qt::RoundCap));
        painter->restore();
    }

    // QIcon copies its engine through clone, so the mode must be passed on or the copy would draw
    // nothing.
    QIconEngine *clone() const override { return new ToolIconEngine(m_mode); }
    QString key() const override { return QStringLiteral("OrvaneToolIcon"); }

private:
    // Coordinates are on the 24-unit grid. A mode with no branch here, such as FONT or SHAPE,
    // draws an empty icon.
    void drawFigure(QPainter &p, const QPen &pen) const
    {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // The 16 x 12 box spans 4 to 20 and 6 to 18, so it sits centred on the grid.
        const QRectF box(4, 6, 16, 12);
        if (m_mode == kLine)
            p.drawLine(QPointF(4, 20), QPointF(20, 4));
        else if (m_mode == kRectangle)
            p.drawRect(box);
        else if (m_mode == kRndRectangle)
            p.drawRoundedRect(box, 4, 4);
        else if (m_mode == kEllipse)
            p.drawEllipse(QRectF(4, 4, 16, 16));
        else if (m_mode == kArc)
            p.drawPath(orvane::shapes::ArcPath(QPointF(12, 16), QPointF(8, 8), 180, 180));
        else if (m_mode == kPoint) {
            // The brush takes the pen's colour so each dot is filled: white dots from the halo
            // pass, then dark dots from the second pass.
            p.setBrush(pen.color());
            for (QPointF c : {QPointF(6, 12), QPointF(12, 12), QPointF(18, 12)})
                p.drawEllipse(c, 1.5, 1.5);
        }
    }

    QString m_mode;
};

// A drawing tool's button: its picture, the name of its figure as the
// accessible name (the button shows no caption) and a description of what it
// does; the hint is the tooltip.
QToolButton *toolButton(QWidget *parent, const char *name, const QString &mode, const QString &figure,
                        const QString &hint, const QString &description)
{
    // The figure's name becomes the accessible name and the hint the tooltip; the description is
    // added separately below.
    auto *b = makeControl<QToolButton>(parent, name, figure, hint);
    b->setAccessibleDescription(description);
    b->setIcon(QIcon(new ToolIconEngine(mode)));
    b->setIconSize(QSize(24, 24));
    // A 34-pixel button leaves 5 pixels around the 24-pixel icon.
    b->setFixedSize(34, 34);
    return b;
}

// A slider with its end labels on one row.
QHBoxLayout *sliderRow(QSlider *slider, QLabel *low, QLabel *high)
{
    auto *row = new QHBoxLayout;
    row->addWidget(low);
    // Only the slider stretches, so the end labels keep their natural width.
    row->addWidget(slider, 1);
    row->addWidget(high);
    return row;
}

} // namespace

// ---------------------------------------------------------------- building

void DrawingTools::build()
{
    auto *layout = new QVBoxLayout(A.TabItem7);
    auto *tools = new QHBoxLayout;
    // The rounded rectangle's hint names an ellipse; its description says what it draws.
    TDLine = toolButton(A.TabItem7, "TDLine", kLine, tr("Line"), tr("Line to Draw"), tr("Line to Draw: drag from start to end"));
    TDRect = toolButton(A.TabItem7, "TDRect", kRectangle, tr("Rectangle"), tr("Rectangle to Draw"),
                        tr("Rectangle to Draw: drag from corner to corner"));
    TDRndRect = toolButton(A.TabItem7, "TDRndRect", kRndRectangle, tr("Rounded Rectangle"), tr("Ellipse to Draw"),
                           tr("Rectangle with rounded corners to Draw: drag from corner to corner"));
    TDEclipse = toolButton(A.TabItem7, "TDEclipse", kEllipse, tr("Ellipse"), tr("Circle to Draw"),
                           tr("Circle or Ellipse to Draw: drag across it from corner to corner"));
    TDArch = toolButton(A.TabItem7, "TDArch", kArc, tr("Arc"), tr("Arc to Draw"),
                        tr("Arc to Draw: press at its centre, release where its radii end"));
    TDDots = toolButton(A.TabItem7, "TDDots", kPoint, tr("Dots"), tr("Add Dot to Photo"), tr("Add Dot to Photo: click or drag"));
    for (QToolButton *b : {TDLine, TDRect, TDRndRect, TDEclipse, TDArch, TDDots})
        tools->addWidget(b);
    tools->addStretch(1);
    layout->addLayout(tools);
    // lampRow creates both the lamp ImageOnOff and the TDOnOff button. Both are connected below to
    // the same toggle.
    layout->addLayout(lampRow(A.TabItem7, ImageOnOff, "ImageOnOff", TDOnOff, "TDOnOff", QString(), tr("Draw on Photo"),
                              tr("Activate Draw on Photo")));

    layout->addWidget(label(A.TabItem7, tr("Adjust Pen or Brush Size")));
    TrackBar2 = makeControl<QSlider>(A.TabItem7, "TrackBar2", tr("Pen or Brush Size"), tr("Adjust Pen Size"), Qt::Horizontal);
    // The range and value are set before the valueChanged connection below, so no handler runs
    // here. DRAWPEN_THK keeps its own default of 1, which this value matches.
    TrackBar2->setRange(1, 50);
    TrackBar2->setValue(1);
    layout->addLayout(sliderRow(TrackBar2, label(A.TabItem7, "0"), label(A.TabItem7, "50")));

    auto *penColour = label(A.TabItem7, tr("Select Pen Color:"));
    layout->addWidget(penColour);
    ColorPanel1 = makeControl<TColorPanel>(A.TabItem7, "ColorPanel1", tr("Select Pen Color:"), QString(), Qt::white);
    layout->addWidget(ColorPanel1);

    // Arc angles, shown only while the arc tool is chosen.
    TrackBar3 = makeControl<QSlider>(A.TabItem7, "TrackBar3", tr("Arc start angle"), tr("Where the arc starts, in degrees"),
                                     Qt::Horizontal);
    TrackBar4 = makeControl<QSlider>(A.TabItem7, "TrackBar4", tr("Arc sweep angle"), tr("How far the arc turns, in degrees"),
                                     Qt::Horizontal);
    // Even indices read "0" and odd ones "360": labels 0 and 1 flank TrackBar3, and labels 2 and 3
    // flank TrackBar4.
    for (int i = 0; i < 4; ++i)
        ArcLabels[i] = label(A.TabItem7, i % 2 == 0 ? "0" : "360");
    for (QSlider *s : {TrackBar3, TrackBar4}) {
        s->setRange(0, 360);
        // This also runs before the connections, so WKARCANGLE and WKARCANGLE2 keep their member
        // defaults until a slider is moved.
        s->setValue(10);
    }
    layout->addLayout(sliderRow(TrackBar3, ArcLabels[0], ArcLabels[1]));
    layout->addLayout(sliderRow(TrackBar4, ArcLabels[2], ArcLabels[3]));
    // The sliders and labels stay hidden until chooseTool makes them visible for the arc tool.
    for (QWidget *arc : {static_cast<QWidget *>(TrackBar3), static_cast<QWidget *>(TrackBar4)})
        arc->hide();
    for (QLabel *l : ArcLabels)
        l->hide();

    CHKFILL = makeControl<QCheckBox>(A.TabItem7, "CHKFILL", tr("Fill Rectangle or Circle"),
                                     tr("Fill Circle or Box with Pen Color"));
    CHKFILL->setText(tr("Fill Rectangle or Circle"));
    layout->addWidget(CHKFILL);
    layout->addStretch(1);

    connect(TDLine, &QToolButton::clicked, this, &DrawingTools::TDLineClick);
    connect(TDRect, &QToolButton::clicked, this, &DrawingTools::TDRectClick);
    connect(TDRndRect, &QToolButton::clicked, this, &DrawingTools::TDRndRectClick);
    connect(TDEclipse, &QToolButton::clicked, this, &DrawingTools::TDEclipseClick);
    connect(TDArch, &QToolButton::clicked, this, &DrawingTools::TDArchClick);
    connect(TDDots, &QToolButton::clicked, this, &DrawingTools::TDDotsClick);
    connect(TDOnOff, &QToolButton::clicked, this, &DrawingTools::TDOnOffClick);
    connect(ImageOnOff, &TImage::clicked, this, &DrawingTools::TDOnOffClick);
    connect(TrackBar2, &QSlider::valueChanged, this, &DrawingTools::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &DrawingTools::TrackBar3Change);
    connect(TrackBar4, &QSlider::valueChanged, this, &DrawingTools::TrackBar4Change);
    connect(ColorPanel1, &TColorPanel::colorChanged, this, &DrawingTools::ColorPanel1Change);

    // The pointer over the working picture, in the picture's pixels.
    A.Image1->setToolTip(tr("Edit Image or Photo - Double Click or Right Click"));
    // toBitmap maps widget positions into picture pixels, so the handlers work the same at any
    // zoom or wrap mode.
    connect(A.Image1, &TImage::pressed, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = A.Image1->toBitmap(pos);
        Image1MouseDown(button, float(p.x()), float(p.y()));
    });
    // The buttons held during a move are ignored; MOUSEDOWN_FLG tracks whether a press started a
    // stroke instead.
    connect(A.Image1, &TImage::moved, this, [this](Qt::MouseButtons, QPointF pos) {
        const QPointF p = A.Image1->toBitmap(pos);
        Image1MouseMove(float(p.x()), float(p.y()));
    });
    connect(A.Image1, &TImage::released, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = A.Image1->toBitmap(pos);
        Image1MouseUp(button, float(p.x()), float(p.y()));
    });
}

// ---------------------------------------------------------------- tools

void DrawingTools::chooseTool(const QString &mode)
{
    // Unlike TDOnOffClick, choosing a tool does not call ResetDrawModes, so the shape, text and
    // merge flags and lamps stay as they are.
    DRAW_MODE = mode;
    DRAW_FLG = true;
    showLamp(ImageOnOff, true);
    const bool arc = mode == kArc;
    TrackBar3->setVisible(arc);
    TrackBar4->setVisible(arc);
    for (QLabel *l : ArcLabels)
        l->setVisible(arc);
}

void DrawingTools::TDLineClick() { chooseTool(kLine); }
void DrawingTools::TDDotsClick() { chooseTool(kPoint); }
void DrawingTools::TDRectClick() { chooseTool(kRectangle); }
void DrawingTools::TDRndRectClick() { chooseTool(kRndRectangle); }
void DrawingTools::TDEclipseClick() { chooseTool(kEllipse); }
void DrawingTools::TDArchClick() { chooseTool(kArc); }

void DrawingTools::ResetDrawModes()
{
    // The merge tab's DRAW3_FLG and ImageOnOff5 are not touched here; only a right click on the
    // picture clears them.
    for (TImage *lamp : {ImageOnOff, A.Shapes->ImageOnOff2, A.Text->ImageOnOff3, A.Merge->ImageOnOff4})
        showLamp(lamp, false);
    DRAW_FLG = DRAW2_FLG = DRAW4_FLG = false;
    // When TDOnOffClick switches drawing back on after this reset, the empty mode matches no tool,
    // so a release paints nothing but still saves an undo step with no changed area.
    DRAW_MODE.clear();
}

// Switching off clears only DRAW_FLG, which every pointer handler checks first. Switching on
// leaves DRAW_MODE empty until a tool button is clicked.
void DrawingTools::TDOnOffClick()
{
    if (DRAW_FLG) {
        showLamp(ImageOnOff, false);
        DRAW_FLG = false;
        return;
    }
    ResetDrawModes();
    showLamp(ImageOnOff, true);
    A.Image1->setWrapMode(TImage::WrapMode::Original);
    DRAW_FLG = true;
}

void DrawingTools::toggleSharedMode(TImage *indicator, const QString &mode)
{
    if (DRAW2_FLG) {
        showLamp(indicator, false);
        DRAW_FLG = DRAW2_FLG = false;
        DRAW_MODE.clear();
        return;
    }
    // Switching on goes through ResetDrawModes, so the Draw tab's lamp and the text mode go off
    // first.
    ResetDrawModes();
    showLamp(indicator, true);
    DRAW_FLG = DRAW2_FLG = true;
    DRAW_MODE = mode;
}

void DrawingTools::TrackBar2Change()
{
    // Image1MouseUp copies DRAWPEN_THK into the canvas again while the Draw tab is showing,
    // because the Shapes tab writes its own width there.
    DRAWPEN_THK = TrackBar2->value();
    Image1Canvas.strokeWidth = DRAWPEN_THK;
    W.setStatus(tr("Pen width %1").arg(DRAWPEN_THK));
}

void DrawingTools::TrackBar3Change() { WKARCANGLE = TrackBar3->value(); }
void DrawingTools::TrackBar4Change() { WKARCANGLE2 = TrackBar4->value(); }

void DrawingTools::ColorPanel1Change()
{
    // The fill colour follows only while the Draw tab is showing. The stroke colour is taken from
    // DRAW_COLOR at release, and only for the Draw tab's own tools.
    DRAW_COLOR = ColorPanel1->alphaColor();
    if (A.TabControl2->currentWidget() == A.TabItem7)
        Image1Canvas.fillColor = QColor::fromRgba(DRAW_COLOR);
}

// ---------------------------------------------------------------- pointer on Image1

void DrawingTools::Image1MouseDown(Qt::MouseButton button, float X, float Y)
{
    // A right click switches every mode off, including the merge tab's DRAW3_FLG and both of its
    // lamps. It leaves DRAW_MODE and MOUSEDOWN_FLG as they are and starts no stroke.
    if (button == Qt::RightButton) {
        DRAW_FLG = DRAW2_FLG = A.Merge->DRAW3_FLG = DRAW4_FLG = false;
        for (TImage *lamp : {ImageOnOff, A.Shapes->ImageOnOff2, A.Text->ImageOnOff3, A.Merge->ImageOnOff4,
                             A.Merge->ImageOnOff5})
            showLamp(lamp, false);
        return;
    }
    if (!DRAW_FLG)
        return;
    // A rotation or filter under way ends: the stroke draws on its result,
    // and the stroke snapshot is the picture as it stands.
    A.endAdjustment();
    // Equal cache keys mean the two images already share the same data, so the copy is skipped.
    if (A.Image6->Bitmap().cacheKey() != A.Image1->Bitmap().cacheKey())
        A.Image6->setBitmap(A.Image1->Bitmap());
    // A press with a tool other than the one that started the working rectangle drops the
    // rectangle flags, so a fresh rectangle is started below.
    if (FRSTRECT_FLG && RectStartedBy != DRAW_MODE)
        FRSTRECT_FLG = FRSTRNDRECT_FLG = FRSTELLIPSE_FLG = false;
    // Start and end both begin at the press point, so a release without any move sees a drag of
    // zero size.
    WKBGNREG_X = WKENDREG_X = X;
    WKBGNREG_Y = WKENDREG_Y = Y;
    MOUSEDOWN_FLG = true;
    // Rectangle, text, shape and merge tools leave P1 at its last value; they work from WKRECT
    // instead.
    if (DRAW_MODE == kLine || DRAW_MODE == kArc || DRAW_MODE == kPoint)
        P1 = QPointF(X, Y);
    // The three flags are always set and cleared together. If they are still set from an earlier
    // press of the same rectangle tool, PressRectangle is skipped and WKRECT carries over until
    // the move handler's drag reshapes it.
    if (!FRSTRECT_FLG && !FRSTRNDRECT_FLG && !FRSTELLIPSE_FLG) {
        if (isRectangleMode(DRAW_MODE) || DRAW_MODE == kFont) {
            FRSTRECT_FLG = FRSTRNDRECT_FLG = FRSTELLIPSE_FLG = true;
            RectStartedBy = DRAW_MODE;
        }
        if (DRAW_MODE == kFont)
            A.Text->prepareText();
        // Along with the old rectangle, this receives the merge selection's size and the text's
        // measured width and height.
        WKRECT = orvane::shapes::PressRectangle(DRAW_MODE, X, Y, WKRECT, A.Merge->WKRECT2.size(),
                                                QSizeF(A.Text->WKFONTWIDTH, A.Text->WKFONTHEIGHT));
    }
    // A press at (12.6, 40.4) shows as "13 x 40".
    W.setStatus(wholeNumber(X) + " x " + wholeNumber(Y));
}

void DrawingTools::Image1MouseMove(float X, float Y)
{
    // With DRAW4_FLG set, the end point is still tracked but no preview is drawn.
    if (!DRAW_FLG || !MOUSEDOWN_FLG)
        return;
    WKENDREG_X = X;
    WKENDREG_Y = Y;
    if (DRAW4_FLG)
        return;
    // Every move starts again from the stroke snapshot.
    QImage previous = takePicture(A.Image1);
    if (isRectangleMode(DRAW_MODE)) {
        // The drag runs from the press point to the current point.
        orvane::shapes::DragRectangle(WKRECT, WKBGNREG_X, WKBGNREG_Y, X, Y);
        // The preview is drawn on a copy, so the snapshot stays clean for the next move and for
        // the release.
        QImage picture = SparePictures.writableCopy(A.Image6->Bitmap());
        if (!picture.isNull()) {
            makePaintable(picture);
            QPainter painter;
            beginScene(painter, picture);
            painter.setPen(strokePen(Image1Canvas));
            // Only the outline is previewed, even when the fill box is checked.
            strokeFigure(painter, DRAW_MODE, WKRECT);
        }
        A.Image1->setBitmap(picture);
    } else {
        // Lines, arcs, dots, text and merge get no live figure; the picture is simply kept at the
        // snapshot.
        A.Image1->setBitmap(A.Image6->Bitmap());
    }
    // The previous working picture is handed back to SparePictures for reuse, together with the
    // snapshot now shown.
    SparePictures.recycle(std::move(previous), A.Image6->Bitmap());
}

void DrawingTools::Image1MouseUp(Qt::MouseButton, float X, float Y)
{
    if (!DRAW_FLG)
        return;
    WKENDREG_X = X;
    WKENDREG_Y = Y;
    P2 = QPointF(X, Y);
    // The width comes from whichever sub-tab is showing: the Draw slider or the Shapes thickness.
    // Any other tab keeps the last width.
    if (A.TabControl2->currentWidget() == A.TabItem7)
        Image1Canvas.strokeWidth = DRAWPEN_THK;
    else if (A.TabControl2->currentWidget() == A.TabItem8)
        Image1Canvas.strokeWidth = A.Shapes->DRWSHPPEN_THK;
    // Only the Draw tab's own tools take DRAW_COLOR for both stroke and fill. Text, shape and
    // merge keep the canvas colours already set.
    const bool plainTool = DRAW_MODE == kLine || isRectangleMode(DRAW_MODE) || DRAW_MODE == kArc ||
                           DRAW_MODE == kPoint;
    if (plainTool)
        Image1Canvas.fillColor = Image1Canvas.strokeColor = QColor::fromRgba(DRAW_COLOR);

    // The snapshot is replaced below: dropping it first lets the stroke paint
    // on the working picture in place when no queued undo write holds it.
    QImage picture = takePicture(A.Image1);
    // The old snapshot is taken off Image6 and recycled, since the finished picture replaces it
    // further down.
    SparePictures.recycle(takePicture(A.Image6), picture);
    if (A.Undo->UndoWriter)
        A.Undo->UndoWriter->release(picture); // queued undo steps copy it aside: it is then painted in place
    picture = SparePictures.writable(std::move(picture));
    // This key identifies the picture before painting; SaveUndoSnapshot receives it along with the
    // painted area.
    const qint64 unchangedKey = picture.cacheKey();
    std::optional<QRegion> changed;
    if (!picture.isNull()) {
        makePaintable(picture);
        if (DRAW2_FLG && DRAW_MODE == kShape) {
            // Shape mode hands the whole picture to ShapeDraw, which paints it without this
            // function's painter or pen.
            A.Shapes->ShapeDraw(picture);
        } else {
            QPainter painter;
            beginScene(painter, picture);
            painter.setPen(strokePen(Image1Canvas));
            if (DRAW_MODE == kPoint) {
                // A click without a drag leaves a round dot of the pen's width.
                painter.setPen(strokePen(Image1Canvas, Qt::RoundCap));
                if (P1 == P2)
                    painter.drawPoint(P1);
                else
                    painter.drawLine(P1, P2);
                // The flat-capped pen is put back for the branches that follow.
                painter.setPen(strokePen(Image1Canvas));
            }
            const MergeSubTab &merge = *A.Merge;
            // The merge needs a loaded second picture and a non-empty selection. The selection
            // WKRECT2 is scaled into WKRECT; for example, a 100 x 50 selection dropped into a 200
            // x 100 rectangle is drawn at double size, and smoothing softens that scaling.
            if (DRAW2_FLG && DRAW_MODE == kMerge && !merge.Image8->isEmpty() && !merge.WKRECT2.normalized().isEmpty()) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(WKRECT.normalized(), merge.Image8->Bitmap(), merge.WKRECT2.normalized());
            }
            if (DRAW_MODE == kLine)
                painter.drawLine(P1, P2);
            if (isRectangleMode(DRAW_MODE)) {
                // The outline is drawn first. The fill is then painted penless over it and covers
                // the inner half of the stroke, which is invisible for the Draw tools because both
                // colours are DRAW_COLOR.
                strokeFigure(painter, DRAW_MODE, WKRECT);
                if (CHKFILL->isChecked()) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Image1Canvas.fillColor);
                    strokeFigure(painter, DRAW_MODE, WKRECT);
                }
            }
            // The arc is centred on the press point, with radii measured from P1 to the release
            // point. The start and sweep angles come from the two sliders, in degrees.
            if (DRAW_MODE == kArc)
                painter.drawPath(orvane::shapes::ArcPath(P1, orvane::shapes::ArcRadii(P1, P2), WKARCANGLE,
                                                         WKARCANGLE2));
            if (DRAW_MODE == kFont) {
                // The text colour from the Text tab is stored as the canvas fill, so it stays for
                // later operations.
                Image1Canvas.fillColor = A.Text->ColorPanel2->color();
                painter.setPen(Image1Canvas.fillColor);
                painter.setFont(A.Text->Image1Font);
                // Trailing in a right-to-left layout: the text keeps its own
                // reading order, starts at the rectangle's left and ends on
                // its bottom line.
                QTextOption option(Qt::AlignLeft | Qt::AlignBottom);
                // Words wrap at the rectangle's width.
                option.setWrapMode(QTextOption::WordWrap);
                painter.drawText(WKRECT.normalized(), A.Text->Memo1->toPlainText(), option);
            }
        }
    }
    // The changed area uses the same pen width and fill setting as the drawing. Shape mode gets
    // none.
    if (!picture.isNull() && !(DRAW2_FLG && DRAW_MODE == kShape))
        changed = strokeArea(DRAW_MODE, P1, P2, WKRECT, strokePen(Image1Canvas), CHKFILL->isChecked(),
                             picture.rect());
    // Image1 and Image6 get the same picture, so the next move restores the finished stroke, and
    // the next press finds equal cache keys.
    A.Image1->setBitmap(picture);
    A.Image1->update();
    A.Image6->setBitmap(picture);
    // Clearing the flag stops further moves from previewing until the next press.
    MOUSEDOWN_FLG = false;
    // Text, shape and merge place a new rectangle on every press. The rectangle tools keep their
    // flags, so their next press reuses WKRECT.
    if (DRAW_MODE == kShape || DRAW_MODE == kMerge || DRAW_MODE == kFont)
        FRSTRECT_FLG = FRSTRNDRECT_FLG = FRSTELLIPSE_FLG = false;
    // The undo step records the tiles in changed when an area was measured; otherwise it records
    // the whole picture.
    A.Undo->SaveUndoSnapshot(unchangedKey, changed);
    W.NEEDSAVE_FLG = true;
    // Besides NEEDSAVE_FLG, the picture model is told the picture has changed.
    A.M.picture.setChanged();
}

