// The Draw, Text and Merge sub-tabs, and the pointer state machine of the
// working picture Image1 that every drawing tool (shapes included) goes
// through: a press starts a stroke, each move restores the stroke snapshot
// Image6 (with an outline preview for rectangles and ellipses), and the
// release draws, refreshes the snapshot and records an undo step.
#include "core/Errors.h"
#include "core/Services.h"
#include "edit/EditArea.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "edit/ColorPanel.h"
#include "engines/shapes/Strokes.h"
#include "engines/undo/SnapshotWriter.h"
#include "core/PictureFiles.h"

#include <QCheckBox>
#include <QColorSpace>
#include <QHBoxLayout>
#include <QIconEngine>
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

const QString kLine = QStringLiteral("LINE");
const QString kArc = QStringLiteral("ARC");
const QString kPoint = QStringLiteral("POINT");
const QString kRectangle = QStringLiteral("RECTANGLE");
const QString kRndRectangle = QStringLiteral("RNDRECTANGLE");
const QString kEllipse = QStringLiteral("ELLIPSE");
const QString kFont = QStringLiteral("FONT");
const QString kShape = QStringLiteral("SHAPE");
const QString kMerge = QStringLiteral("MERGE");

constexpr qreal kCornerRadius = 10;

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
    QPainterPath figure;
    if (mode == kLine) {
        figure.moveTo(p1);
        figure.lineTo(p2);
        return orvane::undo::paintedTiles(figure, pen, false, bounds);
    }
    if (mode == kPoint) {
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
        figure.addRect(rect.normalized());
        return orvane::undo::paintedTiles(figure, QPen(), true, bounds);
    } else
        return std::nullopt;
    return orvane::undo::paintedTiles(figure, pen, filled, bounds);
}

// The press point written as a whole number, as the status label shows it.
QString wholeNumber(float v)
{
    return QString::number(std::lround(v));
}

// A floating-point number in exponent notation: "5.00000000000000E+0000".
QString exponentText(double v)
{
    QString text = QString::asprintf("%.14E", v);
    const qsizetype e = text.indexOf(u'E');
    if (e >= 0 && e + 2 <= text.size()) {
        QString digits = text.mid(e + 2);
        text = text.left(e + 2) + digits.rightJustified(4, u'0');
    }
    return text;
}

using orvane::shapes::makePaintable;

QPen strokePen(const orvane::shapes::CanvasStyle &canvas, Qt::PenCapStyle cap = Qt::FlatCap)
{
    return QPen(QBrush(canvas.strokeColor), canvas.strokeWidth, Qt::SolidLine, cap, Qt::MiterJoin);
}

// An opened scene on a picture: antialiased, opacity 1, no brush until a fill.
void beginScene(QPainter &painter, QImage &picture)
{
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(1.0);
    painter.setBrush(Qt::NoBrush);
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
class ToolIconEngine final : public QIconEngine {
public:
    explicit ToolIconEngine(QString mode) : m_mode(std::move(mode)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The figure is designed on a 24 x 24 grid, scaled to the rectangle.
        const qreal side = qMin(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2.0, rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / 24.0, side / 24.0);
        const bool disabled = mode == QIcon::Disabled;
        drawFigure(*painter, QPen(QColor(255, 255, 255, disabled ? 90 : 200), 4.0, Qt::SolidLine, Qt::RoundCap));
        drawFigure(*painter, QPen(disabled ? QColor(0x80, 0x80, 0x80) : QColor(0x20, 0x20, 0x20), 2.0,
                                  Qt::SolidLine, Qt::RoundCap));
        painter->restore();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine *clone() const override { return new ToolIconEngine(m_mode); }
    QString key() const override { return QStringLiteral("OrvaneToolIcon"); }

private:
    void drawFigure(QPainter &p, const QPen &pen) const
    {
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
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
    auto *b = makeControl<QToolButton>(parent, name, figure, hint);
    b->setAccessibleDescription(description);
    b->setIcon(QIcon(new ToolIconEngine(mode)));
    b->setIconSize(QSize(24, 24));
    b->setFixedSize(34, 34);
    return b;
}

QLabel *label(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setAccessibleName(text);
    return l;
}

// A slider with its end labels on one row.
QHBoxLayout *sliderRow(QSlider *slider, QLabel *low, QLabel *high)
{
    auto *row = new QHBoxLayout;
    row->addWidget(low);
    row->addWidget(slider, 1);
    row->addWidget(high);
    return row;
}

} // namespace

// ---------------------------------------------------------------- lamps

// The lamp pictures of the on/off indicators, from the Bmps folder.
static const QImage &lampPicture(TOrvane1 &w, bool on)
{
    QImage &slot = w.Editor->ImageList1[on ? 1 : 0];
    if (slot.isNull()) {
        try {
            slot = orvane::LoadPictureFile(w.BMP_PATH + (on ? "BulbOn" : "BulbOff") + w.BMPFILE_EXT);
        } catch (const std::exception &) {
            // A missing lamp picture leaves the indicator blank; the state is what counts.
        }
    }
    return slot;
}

static void showLamp(TOrvane1 &w, TImage *indicator, bool on)
{
    if (!indicator)
        return;
    indicator->setBitmap(lampPicture(w, on));
    indicator->setProperty("lampOn", on);
    // A screen reader hears the state the lamp shows.
    const QString what = indicator->property("lampName").toString();
    if (!what.isEmpty())
        indicator->setAccessibleName(what + (on ? ": on" : ": off"));
    indicator->update();
}

// A lamp indicator with its on/off button; both take the click. A button
// without a caption carries the lamp inside it, a captioned one beside it.
// what names the mode for a person: the name of a button without a caption,
// and of the lamp with its state ("Draw on Photo: off").
static QHBoxLayout *lampRow(QWidget *parent, TImage *&indicator, const char *indicatorName, QToolButton *&button,
                            const char *buttonName, const QString &caption, const QString &what, const QString &hint)
{
    button = makeControl<QToolButton>(parent, buttonName, caption.isEmpty() ? what : caption, hint);
    auto *row = new QHBoxLayout;
    if (caption.isEmpty()) {
        button->setFixedSize(38, 38);
        indicator = makeControl<TImage>(button, indicatorName, what + ": off", hint);
        auto *inside = new QHBoxLayout(button);
        inside->setContentsMargins(4, 4, 4, 4);
        inside->addWidget(indicator);
    } else {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        indicator = makeControl<TImage>(parent, indicatorName, what + ": off", hint);
        row->addWidget(indicator);
    }
    indicator->setFixedSize(28, 28);
    indicator->setWrapMode(TImage::WrapMode::Fit);
    indicator->setProperty("lampOn", false);
    indicator->setProperty("lampName", what);
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

// ---------------------------------------------------------------- building

void EditArea::BuildDrawSubTab()
{
    auto *layout = new QVBoxLayout(TabItem7);
    auto *tools = new QHBoxLayout;
    // The rounded rectangle's hint names an ellipse; its description says what it draws.
    TDLine = toolButton(TabItem7, "TDLine", kLine, "Line", "Line to Draw", "Line to Draw: drag from start to end");
    TDRect = toolButton(TabItem7, "TDRect", kRectangle, "Rectangle", "Rectangle to Draw",
                        "Rectangle to Draw: drag from corner to corner");
    TDRndRect = toolButton(TabItem7, "TDRndRect", kRndRectangle, "Rounded Rectangle", "Ellipse to Draw",
                           "Rectangle with rounded corners to Draw: drag from corner to corner");
    TDEclipse = toolButton(TabItem7, "TDEclipse", kEllipse, "Ellipse", "Circle to Draw",
                           "Circle or Ellipse to Draw: drag across it from corner to corner");
    TDArch = toolButton(TabItem7, "TDArch", kArc, "Arc", "Arc to Draw",
                        "Arc to Draw: press at its centre, release where its radii end");
    TDDots = toolButton(TabItem7, "TDDots", kPoint, "Dots", "Add Dot to Photo", "Add Dot to Photo: click or drag");
    for (QToolButton *b : {TDLine, TDRect, TDRndRect, TDEclipse, TDArch, TDDots})
        tools->addWidget(b);
    tools->addStretch(1);
    layout->addLayout(tools);
    layout->addLayout(lampRow(TabItem7, ImageOnOff, "ImageOnOff", TDOnOff, "TDOnOff", QString(), "Draw on Photo",
                              "Activate Draw on Photo"));

    layout->addWidget(label(TabItem7, "Adjust Pen or Brush Size"));
    TrackBar2 = makeControl<QSlider>(TabItem7, "TrackBar2", "Pen or Brush Size", "Adjust Pen Size", Qt::Horizontal);
    TrackBar2->setRange(1, 50);
    TrackBar2->setValue(1);
    layout->addLayout(sliderRow(TrackBar2, label(TabItem7, "0"), label(TabItem7, "50")));

    auto *penColour = label(TabItem7, "Select Pen Color:");
    layout->addWidget(penColour);
    ColorPanel1 = makeControl<TColorPanel>(TabItem7, "ColorPanel1", "Select Pen Color:", QString(), Qt::white);
    layout->addWidget(ColorPanel1);

    // Arc angles, shown only while the arc tool is chosen.
    TrackBar3 = makeControl<QSlider>(TabItem7, "TrackBar3", "Arc start angle", "Where the arc starts, in degrees",
                                     Qt::Horizontal);
    TrackBar4 = makeControl<QSlider>(TabItem7, "TrackBar4", "Arc sweep angle", "How far the arc turns, in degrees",
                                     Qt::Horizontal);
    for (int i = 0; i < 4; ++i)
        ArcLabels[i] = label(TabItem7, i % 2 == 0 ? "0" : "360");
    for (QSlider *s : {TrackBar3, TrackBar4}) {
        s->setRange(0, 360);
        s->setValue(10);
    }
    layout->addLayout(sliderRow(TrackBar3, ArcLabels[0], ArcLabels[1]));
    layout->addLayout(sliderRow(TrackBar4, ArcLabels[2], ArcLabels[3]));
    for (QWidget *arc : {static_cast<QWidget *>(TrackBar3), static_cast<QWidget *>(TrackBar4)})
        arc->hide();
    for (QLabel *l : ArcLabels)
        l->hide();

    CHKFILL = makeControl<QCheckBox>(TabItem7, "CHKFILL", "Fill Rectangle or Circle",
                                     "Fill Circle or Box with Pen Color");
    CHKFILL->setText("Fill Rectangle or Circle");
    layout->addWidget(CHKFILL);
    layout->addStretch(1);

    connect(TDLine, &QToolButton::clicked, this, &EditArea::TDLineClick);
    connect(TDRect, &QToolButton::clicked, this, &EditArea::TDRectClick);
    connect(TDRndRect, &QToolButton::clicked, this, &EditArea::TDRndRectClick);
    connect(TDEclipse, &QToolButton::clicked, this, &EditArea::TDEclipseClick);
    connect(TDArch, &QToolButton::clicked, this, &EditArea::TDArchClick);
    connect(TDDots, &QToolButton::clicked, this, &EditArea::TDDotsClick);
    connect(TDOnOff, &QToolButton::clicked, this, &EditArea::TDOnOffClick);
    connect(ImageOnOff, &TImage::clicked, this, &EditArea::TDOnOffClick);
    connect(TrackBar2, &QSlider::valueChanged, this, &EditArea::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &EditArea::TrackBar3Change);
    connect(TrackBar4, &QSlider::valueChanged, this, &EditArea::TrackBar4Change);
    connect(ColorPanel1, &TColorPanel::colorChanged, this, &EditArea::ColorPanel1Change);

    // The pointer over the working picture, in the picture's pixels.
    Image1->setToolTip("Edit Image or Photo - Double Click or Right Click");
    connect(Image1, &TImage::pressed, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image1->toBitmap(pos);
        Image1MouseDown(button, float(p.x()), float(p.y()));
    });
    connect(Image1, &TImage::moved, this, [this](Qt::MouseButtons, QPointF pos) {
        const QPointF p = Image1->toBitmap(pos);
        Image1MouseMove(float(p.x()), float(p.y()));
    });
    connect(Image1, &TImage::released, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image1->toBitmap(pos);
        Image1MouseUp(button, float(p.x()), float(p.y()));
    });

    // The indicators show the switched-off lamp once start-up has set the
    // Bmps folder and written the shipped pictures there.
    QTimer::singleShot(0, this, [this] {
        for (TImage *lamp : {ImageOnOff, ImageOnOff2, ImageOnOff3, ImageOnOff4, ImageOnOff5})
            if (lamp && lamp->isEmpty())
                showLamp(W, lamp, false);
    });
}

void EditArea::BuildTextSubTab()
{
    auto *layout = new QVBoxLayout(TabItem9);
    Memo1 = makeControl<QPlainTextEdit>(TabItem9, "Memo1", "Text", "Enter Text to Add to Photo");
    layout->addWidget(Memo1, 1);

    auto *lists = new QHBoxLayout;
    ListBox9 = makeControl<QListWidget>(TabItem9, "ListBox9", "Font", "Select Font to Add to Photo");
    ListBox9->addItems({"Arial", "Arial Black", "Botang", "Book Antiqua", "Calibri", "Comic Sans MS", "Courier",
                        "Courier New", "Impact", "Modern", "MS Serif", "MS San Serif", "Papyrus",
                        "Times New Roman", "Script", "Segove UI", "Small Fonts", "System", "Tahoma", "Verdana"});
    ListBox9->setCurrentRow(0);
    ListBox10 = makeControl<QListWidget>(TabItem9, "ListBox10", "Size", "Set Size of Font");
    ListBox10->addItems({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "28", "36", "48", "72"});
    ListBox10->setCurrentRow(4); // "12"
    ListBox10->setFixedWidth(70);
    lists->addWidget(ListBox9, 1);
    lists->addWidget(ListBox10);
    layout->addLayout(lists, 1);

    auto *styles = new QHBoxLayout;
    auto style = [this, styles](QCheckBox *&box, const char *name, const QString &caption) {
        box = makeControl<QCheckBox>(TabItem9, name, caption, QString());
        box->setText(caption);
        styles->addWidget(box);
    };
    style(CHKFONTBOLD, "CHKFONTBOLD", "Bold");
    style(CHKFONTITALIC, "CHKFONTITALIC", "Italic");
    style(CHKFONTUNDRL, "CHKFONTUNDRL", "UnderLine");
    style(CHKFONTSTRKE, "CHKFONTSTRKE", "Strike");
    styles->addStretch(1);
    layout->addLayout(styles);

    layout->addWidget(label(TabItem9, "Select Font Color:"));
    ColorPanel2 = makeControl<TColorPanel>(TabItem9, "ColorPanel2", "Select Font Color:", QString(), Qt::white);
    layout->addWidget(ColorPanel2);
    layout->addLayout(lampRow(TabItem9, ImageOnOff3, "ImageOnOff3", TDrwOnOffBtn2, "TDrwOnOffBtn2", QString(),
                              "Add Text to Photo", "Activate Add Text to Photo"));

    connect(TDrwOnOffBtn2, &QToolButton::clicked, this, &EditArea::TDrwOnOffBtn2Click);
    connect(ImageOnOff3, &TImage::clicked, this, &EditArea::TDrwOnOffBtn2Click);
}

void EditArea::BuildMergeSubTab()
{
    auto *layout = new QVBoxLayout(TabItem10);
    TDMergeOpnBtn = makeControl<QToolButton>(TabItem10, "TDMergeOpnBtn", "Open",
                                             "Open Photo to Merge with current Photo");
    TDMergeOpnBtn->setText("Open");
    auto *top = new QHBoxLayout;
    top->addWidget(TDMergeOpnBtn);
    top->addStretch(1);
    layout->addLayout(top);

    Image8 = makeControl<TImage>(TabItem10, "Image8", "Merge area", QString());
    Image8->setFixedSize(326, 212);
    Image8->setWrapMode(TImage::WrapMode::Original);
    layout->addWidget(Image8);
    auto *buttons = new QHBoxLayout;
    buttons->addLayout(lampRow(TabItem10, ImageOnOff5, "ImageOnOff5", TDrwOnOffBtn3, "TDrwOnOffBtn3", "Draw",
                               "Select Area to Merge", "Activate Area on Photo to Select for Merge"));
    buttons->addLayout(lampRow(TabItem10, ImageOnOff4, "ImageOnOff4", TDMergeBtn, "TDMergeBtn", "Merge",
                               "Merge with Photo", "Activate Merge with Photo"));
    layout->addLayout(buttons);
    Image9 = makeControl<TImage>(TabItem10, "Image9", "Merge source", QString());
    Image9->setFixedSize(322, 155);
    Image9->setWrapMode(TImage::WrapMode::Fit);
    layout->addWidget(Image9);
    layout->addStretch(1);

    connect(TDMergeOpnBtn, &QToolButton::clicked, this, &EditArea::TDMergeOpnBtnClick);
    connect(TDrwOnOffBtn3, &QToolButton::clicked, this, &EditArea::TDrwOnOffBtn3Click);
    connect(ImageOnOff5, &TImage::clicked, this, &EditArea::TDrwOnOffBtn3Click);
    connect(TDMergeBtn, &QToolButton::clicked, this, &EditArea::TDMergeBtnClick);
    connect(ImageOnOff4, &TImage::clicked, this, &EditArea::TDMergeBtnClick);
    connect(Image8, &TImage::pressed, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseDown(button, float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::moved, this, [this](Qt::MouseButtons, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseMove(float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::released, this, [this](Qt::MouseButton button, QPointF pos) {
        const QPointF p = Image8->toBitmap(pos);
        Image8MouseUp(button, float(p.x()), float(p.y()));
    });
    connect(Image8, &TImage::clicked, this, &EditArea::Image8Click);
    connect(Image8, &TImage::doubleClicked, this, &EditArea::Image8DblClick);
    connect(Image9, &TImage::doubleClicked, this, &EditArea::Image9DblClick);
}

// ---------------------------------------------------------------- tools

static void chooseTool(TOrvane1 &w, const QString &mode)
{
    w.DRAW_MODE = mode;
    w.DRAW_FLG = true;
    showLamp(w, w.Editor->ImageOnOff, true);
    const bool arc = mode == kArc;
    w.Editor->TrackBar3->setVisible(arc);
    w.Editor->TrackBar4->setVisible(arc);
    for (QLabel *l : w.Editor->ArcLabels)
        l->setVisible(arc);
}

void EditArea::TDLineClick() { chooseTool(W, kLine); }
void EditArea::TDDotsClick() { chooseTool(W, kPoint); }
void EditArea::TDRectClick() { chooseTool(W, kRectangle); }
void EditArea::TDRndRectClick() { chooseTool(W, kRndRectangle); }
void EditArea::TDEclipseClick() { chooseTool(W, kEllipse); }
void EditArea::TDArchClick() { chooseTool(W, kArc); }

void EditArea::ResetDrawModes()
{
    for (TImage *lamp : {ImageOnOff, ImageOnOff2, ImageOnOff3, ImageOnOff4})
        showLamp(W, lamp, false);
    W.DRAW_FLG = W.DRAW2_FLG = W.DRAW4_FLG = false;
    W.DRAW_MODE.clear();
}

void EditArea::TDOnOffClick()
{
    if (W.DRAW_FLG) {
        showLamp(W, ImageOnOff, false);
        W.DRAW_FLG = false;
        return;
    }
    ResetDrawModes();
    showLamp(W, ImageOnOff, true);
    Image1->setWrapMode(TImage::WrapMode::Original);
    W.DRAW_FLG = true;
}

void EditArea::TDrwOnOffBtn2Click()
{
    if (W.DRAW4_FLG) {
        showLamp(W, ImageOnOff3, false);
        W.DRAW_FLG = false;
        W.DRAW_MODE.clear();
        W.DRAW4_FLG = false;
        return;
    }
    ResetDrawModes();
    showLamp(W, ImageOnOff3, true);
    W.DRAW_FLG = true;
    W.DRAW_MODE = kFont;
    W.DRAW4_FLG = true;
}

// Shape mode and merge mode share DRAW2_FLG: either button switches off
// whichever of the two is on.
static void toggleSharedMode(TOrvane1 &w, TImage *indicator, const QString &mode)
{
    if (w.DRAW2_FLG) {
        showLamp(w, indicator, false);
        w.DRAW_FLG = w.DRAW2_FLG = false;
        w.DRAW_MODE.clear();
        return;
    }
    w.Editor->ResetDrawModes();
    showLamp(w, indicator, true);
    w.DRAW_FLG = w.DRAW2_FLG = true;
    w.DRAW_MODE = mode;
}

void EditArea::TDMergeBtnClick() { toggleSharedMode(W, ImageOnOff4, kMerge); }
void EditArea::TDrwOnOffBtnClick() { toggleSharedMode(W, ImageOnOff2, kShape); }

void EditArea::TDrwOnOffBtn3Click()
{
    W.DRAW3_FLG = !W.DRAW3_FLG;
    showLamp(W, ImageOnOff5, W.DRAW3_FLG);
}

void EditArea::TrackBar2Change()
{
    W.DRAWPEN_THK = TrackBar2->value();
    Image1Canvas.strokeWidth = W.DRAWPEN_THK;
    W.setStatus(exponentText(W.DRAWPEN_THK));
}

void EditArea::TrackBar3Change() { W.WKARCANGLE = TrackBar3->value(); }
void EditArea::TrackBar4Change() { W.WKARCANGLE2 = TrackBar4->value(); }

void EditArea::ColorPanel1Change()
{
    W.DRAW_COLOR = ColorPanel1->alphaColor();
    if (TabControl2->currentWidget() == TabItem7)
        Image1Canvas.fillColor = QColor::fromRgba(W.DRAW_COLOR);
}

void EditArea::ApplyFontStyle()
{
    Image1Font.setBold(CHKFONTBOLD->isChecked());
    Image1Font.setItalic(CHKFONTITALIC->isChecked());
    Image1Font.setUnderline(CHKFONTUNDRL->isChecked());
    Image1Font.setStrikeOut(CHKFONTSTRKE->isChecked());
}

// The font and the size of the text rectangle, taken at the press.
static void prepareText(TOrvane1 &w)
{
    if (QListWidgetItem *family = w.Editor->ListBox9->currentItem())
        w.Editor->Image1Font.setFamily(family->text());
    if (QListWidgetItem *size = w.Editor->ListBox10->currentItem()) {
        const int pixels = size->text().toInt();
        if (pixels > 0)
            w.Editor->Image1Font.setPixelSize(pixels);
    }
    w.Editor->ApplyFontStyle();
    const QSizeF box = orvane::shapes::TextBoxSize(w.Editor->Memo1->toPlainText(), w.Editor->Image1Font.pixelSize());
    w.WKFONTWIDTH = box.width();
    w.WKFONTHEIGHT = box.height();
}

// ---------------------------------------------------------------- pointer on Image1

void EditArea::Image1MouseDown(Qt::MouseButton button, float X, float Y)
{
    if (button == Qt::RightButton) {
        W.DRAW_FLG = W.DRAW2_FLG = W.DRAW3_FLG = W.DRAW4_FLG = false;
        for (TImage *lamp : {ImageOnOff, ImageOnOff2, ImageOnOff3, ImageOnOff4, ImageOnOff5})
            showLamp(W, lamp, false);
        return;
    }
    if (!W.DRAW_FLG)
        return;
    W.WKBGNREG_X = W.WKENDREG_X = X;
    W.WKBGNREG_Y = W.WKENDREG_Y = Y;
    W.MOUSEDOWN_FLG = true;
    if (W.DRAW_MODE == kLine || W.DRAW_MODE == kArc || W.DRAW_MODE == kPoint)
        W.P1 = QPointF(X, Y);
    if (!W.FRSTRECT_FLG && !W.FRSTRNDRECT_FLG && !W.FRSTELLIPSE_FLG) {
        if (isRectangleMode(W.DRAW_MODE) || W.DRAW_MODE == kFont)
            W.FRSTRECT_FLG = W.FRSTRNDRECT_FLG = W.FRSTELLIPSE_FLG = true;
        if (W.DRAW_MODE == kFont)
            prepareText(W);
        W.WKRECT = orvane::shapes::PressRectangle(W.DRAW_MODE, X, Y, W.WKRECT, W.WKRECT2.size(),
                                                  QSizeF(W.WKFONTWIDTH, W.WKFONTHEIGHT));
    }
    W.setStatus(wholeNumber(X) + " x " + wholeNumber(Y));
}

// Takes the picture out of a picture control (quietly: it is put back or
// replaced at once), so that the control no longer shares it.
static QImage takePicture(TImage *image)
{
    QImage picture = image->Bitmap();
    const QSignalBlocker quiet(image);
    image->setBitmap(QImage());
    return picture;
}

void EditArea::Image1MouseMove(float X, float Y)
{
    if (!W.DRAW_FLG || !W.MOUSEDOWN_FLG)
        return;
    W.WKENDREG_X = X;
    W.WKENDREG_Y = Y;
    if (W.DRAW4_FLG)
        return;
    // Every move starts again from the stroke snapshot.
    QImage previous = takePicture(Image1);
    if (isRectangleMode(W.DRAW_MODE)) {
        orvane::shapes::DragRectangle(W.WKRECT, W.WKBGNREG_X, W.WKBGNREG_Y, X, Y);
        QImage picture = SparePictures.writableCopy(Image6->Bitmap());
        if (!picture.isNull()) {
            makePaintable(picture);
            QPainter painter;
            beginScene(painter, picture);
            painter.setPen(strokePen(Image1Canvas));
            strokeFigure(painter, W.DRAW_MODE, W.WKRECT);
        }
        Image1->setBitmap(picture);
    } else {
        Image1->setBitmap(Image6->Bitmap());
    }
    SparePictures.recycle(std::move(previous), Image6->Bitmap());
}

void EditArea::Image1MouseUp(Qt::MouseButton, float X, float Y)
{
    if (!W.DRAW_FLG)
        return;
    W.WKENDREG_X = X;
    W.WKENDREG_Y = Y;
    W.P2 = QPointF(X, Y);
    if (TabControl2->currentWidget() == TabItem7)
        Image1Canvas.strokeWidth = W.DRAWPEN_THK;
    else if (TabControl2->currentWidget() == TabItem8)
        Image1Canvas.strokeWidth = W.DRWSHPPEN_THK;
    const bool plainTool = W.DRAW_MODE == kLine || isRectangleMode(W.DRAW_MODE) || W.DRAW_MODE == kArc ||
                           W.DRAW_MODE == kPoint;
    if (plainTool)
        Image1Canvas.fillColor = Image1Canvas.strokeColor = QColor::fromRgba(W.DRAW_COLOR);

    // The snapshot is replaced below: dropping it first lets the stroke paint
    // on the working picture in place when no queued undo write holds it.
    QImage picture = takePicture(Image1);
    SparePictures.recycle(takePicture(Image6), picture);
    if (UndoWriter)
        UndoWriter->release(picture); // queued undo steps copy it aside: it is then painted in place
    picture = SparePictures.writable(std::move(picture));
    const qint64 unchangedKey = picture.cacheKey();
    std::optional<QRegion> changed;
    if (!picture.isNull()) {
        makePaintable(picture);
        if (W.DRAW2_FLG && W.DRAW_MODE == kShape) {
            ShapeDraw(picture);
        } else {
            QPainter painter;
            beginScene(painter, picture);
            painter.setPen(strokePen(Image1Canvas));
            if (W.DRAW_MODE == kPoint) {
                // A click without a drag leaves a round dot of the pen's width.
                painter.setPen(strokePen(Image1Canvas, Qt::RoundCap));
                if (W.P1 == W.P2)
                    painter.drawPoint(W.P1);
                else
                    painter.drawLine(W.P1, W.P2);
                painter.setPen(strokePen(Image1Canvas));
            }
            if (W.DRAW2_FLG && W.DRAW_MODE == kMerge && !Image8->isEmpty() && !W.WKRECT2.normalized().isEmpty()) {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.drawImage(W.WKRECT.normalized(), Image8->Bitmap(), W.WKRECT2.normalized());
            }
            if (W.DRAW_MODE == kLine)
                painter.drawLine(W.P1, W.P2);
            if (isRectangleMode(W.DRAW_MODE)) {
                strokeFigure(painter, W.DRAW_MODE, W.WKRECT);
                if (CHKFILL->isChecked()) {
                    painter.setPen(Qt::NoPen);
                    painter.setBrush(Image1Canvas.fillColor);
                    strokeFigure(painter, W.DRAW_MODE, W.WKRECT);
                }
            }
            if (W.DRAW_MODE == kArc)
                painter.drawPath(orvane::shapes::ArcPath(W.P1, orvane::shapes::ArcRadii(W.P1, W.P2), W.WKARCANGLE,
                                                         W.WKARCANGLE2));
            if (W.DRAW_MODE == kFont) {
                Image1Canvas.fillColor = ColorPanel2->color();
                painter.setPen(Image1Canvas.fillColor);
                painter.setFont(Image1Font);
                // Trailing in a right-to-left layout: the text keeps its own
                // reading order, starts at the rectangle's left and ends on
                // its bottom line.
                QTextOption option(Qt::AlignLeft | Qt::AlignBottom);
                option.setWrapMode(QTextOption::WordWrap);
                painter.drawText(W.WKRECT.normalized(), Memo1->toPlainText(), option);
            }
        }
    }
    if (!picture.isNull() && !(W.DRAW2_FLG && W.DRAW_MODE == kShape))
        changed = strokeArea(W.DRAW_MODE, W.P1, W.P2, W.WKRECT, strokePen(Image1Canvas), CHKFILL->isChecked(),
                             picture.rect());
    Image1->setBitmap(picture);
    Image1->update();
    Image6->setBitmap(picture);
    W.MOUSEDOWN_FLG = false;
    if (W.DRAW_MODE == kShape || W.DRAW_MODE == kMerge || W.DRAW_MODE == kFont)
        W.FRSTRECT_FLG = W.FRSTRNDRECT_FLG = W.FRSTELLIPSE_FLG = false;
    SaveUndoSnapshot(unchangedKey, changed);
    W.NEEDSAVE_FLG = true;
}

// ---------------------------------------------------------------- merge source

void EditArea::TDMergeOpnBtnClick()
{
    orvane::FileDialogRequest request;
    request.title = "Open Pictures To Merge with Picture Above";
    request.filter = "Bitmap Format Files | *.bmp;|Icon Files| *.ico;|Jpg Files| *.jpg;|Jpeg Files| *.jpeg;|"
                     "Portable Network Graphics Format Files| *.png;|Graphic Interchange Format Files| *.gif;|"
                     "TIFF Format Files| *.tif;|Windows Media Format Files| *.wmf;|"
                     "All Files | *.bmp;*.ico;*.jpg;*.jpeg;*.png;*.gif;*.tif;*.wmf";
    request.fileName = W.HLDPATH2;
    request.filterIndex = W.HLDFILTER_INDEX2;
    const orvane::FileDialogResult chosen = orvane::services().dialogs->openFile(request);
    if (!chosen.accepted || chosen.files.isEmpty())
        return;
    const QImage source = orvane::LoadPictureFile(chosen.files.first());
    Image8->setBitmap(source);
    Image9->setBitmap(source);
    W.HLDFILTER_INDEX2 = chosen.filterIndex;
}

static void outlineArea(QImage &picture, const QRectF &area)
{
    if (picture.isNull())
        return;
    makePaintable(picture);
    QPainter painter;
    beginScene(painter, picture);
    painter.setPen(QPen(QBrush(Qt::black), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.drawRect(area);
}

void EditArea::Image8MouseDown(Qt::MouseButton button, float X, float Y)
{
    if (button == Qt::RightButton) {
        W.DRAW3_FLG = false;
        ImageOnOff5->setBitmap(orvane::LoadPictureFile(W.BMP_PATH + "BulbOff" + W.BMPFILE_EXT));
        showLamp(W, ImageOnOff5, false);
        return;
    }
    if (!W.DRAW3_FLG)
        return;
    W.MOUSEDOWN_FLG2 = true;
    W.WKBGNREG2_X = W.WKENDREG2_X = X;
    W.WKBGNREG2_Y = W.WKENDREG2_Y = Y;
    W.WKRECT2 = QRectF(QPointF(X, Y), QPointF(X + 1, Y + 1));
}

void EditArea::Image8MouseMove(float X, float Y)
{
    if (!W.DRAW3_FLG || !W.MOUSEDOWN_FLG2)
        return;
    W.WKENDREG2_X = X;
    W.WKENDREG2_Y = Y;
    QImage picture = Image9->Bitmap();
    orvane::shapes::DragRectangle(W.WKRECT2, W.WKBGNREG2_X, W.WKBGNREG2_Y, X, Y);
    outlineArea(picture, W.WKRECT2);
    Image8->setBitmap(picture);
}

void EditArea::Image8MouseUp(Qt::MouseButton, float, float)
{
    if (!W.DRAW3_FLG || !W.MOUSEDOWN_FLG2)
        return;
    QImage picture = takePicture(Image8);
    outlineArea(picture, W.WKRECT2);
    Image8->setBitmap(picture);
    W.MOUSEDOWN_FLG2 = false;
}

void EditArea::Image8Click()
{
    const QPointF s = Image8->scale();
    Image8->setScale(QPointF(s.x() + 0.01, s.y() + 0.01));
}

void EditArea::Image8DblClick()
{
    Image8->setWrapMode(Image8->wrapMode() == TImage::WrapMode::Stretch ? TImage::WrapMode::Original
                                                                         : TImage::WrapMode::Stretch);
}

void EditArea::Image9DblClick()
{
    if (!Image9->isEmpty())
        Image8->setBitmap(Image9->Bitmap());
}
