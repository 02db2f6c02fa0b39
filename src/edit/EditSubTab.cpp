// The Edit sub-tab: rotation, resizing and flipping of the working picture.
// The filter lists and the parameter rows under them are the filter panel's
// (edit/FilterPanel.cpp).
//
// Every edit builds on the working picture as it stands. A rotation is
// adjusted from the picture as it was when the slider was first moved
// (Image2, the adjustment's base), so each new angle replaces only the
// rotation; any other edit ends it. Resize and flip change the working
// picture (Image1) as it is, and each is an undo step.
#include "edit/EditSubTab.h"
#include "edit/EditArea.h"
#include "edit/UndoSteps.h"
#include "engines/codec/PictureLimits.h"
#include "widgets/EventHook.h"
#include "engines/core/Routines.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "edit/EditControls.h"
#include "widgets/PictureJobs.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <QVBoxLayout>


namespace {

// An edit button: 60 pixels wide, or what its styled caption needs.
class EditButton : public QToolButton {
public:
    using QToolButton::QToolButton;
    QSize sizeHint() const override
    {
        QSize hint = QToolButton::sizeHint();
        hint.setWidth(std::max(60, hint.width()));
        return hint;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

void EditSubTab::build()
{
    auto *editLayout = new QVBoxLayout(A.TabItem6);
    Panel10 = makeControl<QWidget>(A.TabItem6, "Panel10", tr("Filters"), QString());
    auto *panelLayout = new QVBoxLayout(Panel10);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(4);

    // The three edit buttons and the button that moves the tools.
    auto *buttons = new QHBoxLayout;
    auto button = [this](const char *name, const QString &caption, const QString &hint) {
        auto *b = makeControl<EditButton>(Panel10, name, caption, hint);
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // At least as wide as its caption needs once styled, in a language
        // with longer words too: the layout never makes it smaller than that.
        b->setSizePolicy(QSizePolicy::Minimum, b->sizePolicy().verticalPolicy());
        return b;
    };
    RotateBtn = button("RotateBtn", tr("Rotate"), tr("Rotate Photo"));
    ResizeBtn = button("ResizeBtn", tr("Resize"), tr("Resize Photo"));
    FlipBtn = button("FlipBtn", tr("Flip"), tr("FlipPhoto"));
    SendBtn = button("SendBtn", tr("Send"), tr("Send Photo to an EMail Address"));
    MoveBtn = makeControl<QToolButton>(Panel10, "MoveBtn", tr("Right", "the tools move to the right"), tr("Move Edit Tools to the other Side"));
    MoveBtn->setText(tr("Right", "the tools move to the right"));
    buttons->addWidget(RotateBtn);
    buttons->addWidget(ResizeBtn);
    buttons->addWidget(FlipBtn);
    buttons->addWidget(SendBtn);
    buttons->addStretch();
    buttons->addWidget(MoveBtn);
    panelLayout->addLayout(buttons);

    // Rotation: the angle slider with its label under it.
    TrackBar1 = makeControl<QSlider>(Panel10, "TrackBar1", tr("Rotation angle"), tr("Rotate Photo"), Qt::Horizontal);
    TrackBar1->setRange(0, 360);
    TrackBar1->setValue(0);
    Label26 = makeControl<QLabel>(Panel10, "Label26", QString(), QString());
    Label26->setText("0         360");
    Label26->setBuddy(TrackBar1);
    panelLayout->addWidget(TrackBar1);
    panelLayout->addWidget(Label26);

    // Resizing: width and height fields and the aspect lock.
    auto *sizes = new QHBoxLayout;
    RSzeWBtn = makeControl<QLineEdit>(Panel10, "RSzeWBtn", tr("Width"), tr("New width in pixels"));
    RSzeHBtn = makeControl<QLineEdit>(Panel10, "RSzeHBtn", tr("Height"), tr("New height in pixels"));
    for (QLineEdit *field : {RSzeWBtn, RSzeHBtn}) {
        field->setMaximumWidth(90);
        field->setPlaceholderText(field->accessibleName());
    }
    CHKASPK = makeControl<QCheckBox>(Panel10, "CHKASPK", tr("Aspect", "keep the proportions"), tr("Keep the proportions of the picture"), tr("Aspect", "keep the proportions"));
    CHKASPK->setChecked(true);
    sizes->addWidget(RSzeWBtn);
    sizes->addWidget(RSzeHBtn);
    sizes->addWidget(CHKASPK);
    sizes->addStretch();
    panelLayout->addLayout(sizes);

    // Flip direction: off flips left to right, on flips top to bottom.
    Switch1 = makeControl<TSwitch>(Panel10, "Switch1", tr("Flip vertically"),
                                   tr("Off: flip left to right; on: flip top to bottom"));
    panelLayout->addWidget(Switch1);

    for (QWidget *hidden : std::initializer_list<QWidget *>{TrackBar1, Label26, RSzeWBtn, RSzeHBtn, CHKASPK, Switch1})
        hidden->hide();

    editLayout->addWidget(Panel10, 1);
    // The filter panel adds its lists under these and its parameter rows below.
    Panel10Layout = panelLayout;
    TabLayout = editLayout;

    connect(RotateBtn, &QToolButton::clicked, this, &EditSubTab::RotateBtnClick);
    connect(TrackBar1, &QSlider::valueChanged, this, &EditSubTab::TrackBar1Change);
    // Letting the slider go waits for the angle it shows.
    connect(TrackBar1, &QSlider::sliderReleased, &A, &EditArea::waitForFilter);
    connect(ResizeBtn, &QToolButton::clicked, this, &EditSubTab::ResizeBtnClick);
    connect(FlipBtn, &QToolButton::clicked, this, &EditSubTab::FlipBtnClick);
    connect(RSzeHBtn, &QLineEdit::textChanged, this, &EditSubTab::RSzeHBtnChangeTracking);
    // The width field's change counts when the edit is committed (Enter or
    // leaving the field) after the user typed in it.
    connect(RSzeWBtn, &QLineEdit::editingFinished, this, [this] {
        if (!RSzeWBtn->isModified())
            return;
        RSzeWBtn->setModified(false);
        RSzeWBtnChange();
    });
    // The key handlers of the size fields take Enter as key code 13.
    EventHook::onEnterKey(RSzeHBtn, [this] { RSzeHBtnKeyDown(13); });
    EventHook::onEnterKey(RSzeWBtn, [this] {
        // Enter commits the typed width before it resizes.
        if (RSzeWBtn->isModified()) {
            RSzeWBtn->setModified(false);
            RSzeWBtnChange();
        }
        RSzeWBtnKeyDown(13);
    });
    connect(MoveBtn, &QToolButton::clicked, &A, &EditArea::MoveBtnClick);
}

// ---------------------------------------------------------------- rotation

void EditSubTab::RotateBtnClick()
{
    Switch1->hide();
    TrackBar1->setRange(0, 360);
    Label26->setText("0         360");
    const bool show = TrackBar1->isHidden();
    TrackBar1->setVisible(show);
    Label26->setVisible(show);
    RSzeHBtn->hide();
    RSzeWBtn->hide();
    CHKASPK->hide();
    RESIZEON_FLG = false;
}

void EditSubTab::ResetAngle()
{
    const QSignalBlocker quiet(TrackBar1);
    TrackBar1->setValue(0);
    Label26->setText(QStringLiteral("0         360"));
}

void EditSubTab::TrackBar1Change()
{
    const int angle = TrackBar1->value();
    A.beginAdjustment(EditArea::Adjustment::Rotation);
    // Always from the rotation's base; a failure leaves the plain copy. A
    // whole turn is the base itself.
    auto turn = [source = A.Image2->Bitmap(), angle]() -> QImage {
        if (angle % 360 == 0)
            return source;
        try {
            return orvane::filters::rotated(source, angle);
        } catch (...) {
            return source;
        }
    };
    if (TrackBar1->isSliderDown()) {
        A.WorkingPictureJobs->schedule(turn);
    } else {
        A.WorkingPictureJobs->drop();
        A.Image1->setBitmap(turn());
        // A quarter turn of the opened picture moves its pixels exactly.
        static constexpr orvane::metadata::Turn kQuarters[] = {
            orvane::metadata::Turn::None, orvane::metadata::Turn::Rotate90, orvane::metadata::Turn::Rotate180,
            orvane::metadata::Turn::Rotate270};
        if (angle % 90 == 0)
            A.Turns.turned(A.Image2->Bitmap(), kQuarters[(angle / 90) % 4], A.Image1->Bitmap());
        if (A.Image1->Bitmap().size() != A.Image1->size())
            A.PlacePicture();
    }
    Label26->setText(QString::number(orvane::RoundHalfEven(angle)));
    // A turned picture differs from its file: closing it or opening another
    // one asks whether to save it. Back at a whole turn it is the opened
    // picture again, which adds nothing to save (earlier edits keep the mark).
    if (angle % 360 != 0) {
        W.NEEDSAVE_FLG = true;
        A.M.picture.setChanged();
    }
}

// ---------------------------------------------------------------- resizing

void EditSubTab::ResizeBtnClick()
{
    if (!RESIZEON_FLG) {
        TrackBar1->hide();
        Label26->hide();
        Switch1->hide();
        RSzeHBtn->show();
        RSzeWBtn->show();
        CHKASPK->show();
        RESIZEON_FLG = true;
        RSzeHBtn->setFocus();
        return;
    }
    A.endAdjustment();
    const qint64 before = A.Image1->Bitmap().cacheKey();
    ResizePicture();
    if (A.Image1->Bitmap().cacheKey() != before) {
        // A step of its own; the next stroke starts from the resized picture.
        A.Image6->setBitmap(A.Image1->Bitmap());
        A.Undo->SaveUndoSnapshot();
    }
    const QSize size = A.Image1->Bitmap().size();
    if (size.isEmpty())
        return;
    // The picture shows at its own size: at the top left with scroll bars when
    // it is larger than the visible area, centred when it fits.
    A.SizeControlToPicture();
    const QSize visible = A.ScrollBox1->viewport()->size();
    const bool larger = size.height() > visible.height() || size.width() > visible.width();
    if (QLayout *canvas = A.Image1->parentWidget() ? A.Image1->parentWidget()->layout() : nullptr) {
        canvas->setContentsMargins(0, 0, 0, 0);
        canvas->setAlignment(larger ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
        canvas->activate();
    }
    if (larger)
        A.ScrollBox1->ensureVisible(0, 0);
}

void EditSubTab::ResizePicture()
{
    A.Image1->setWrapMode(TImage::WrapMode::Original);
    A.Image6->setWrapMode(TImage::WrapMode::Original);
    A.Image1->setScale(QPointF(1.0, 1.0));
    const long long height = orvane::LeadingInteger(RSzeHBtn->text());
    const long long width = orvane::LeadingInteger(RSzeWBtn->text());
    // A size that gives no picture (0, negative) or one larger than the
    // program can open again (a typo such as 20000 x 30000) leaves the
    // working picture as it is.
    if (!orvane::codec::pictureSizeAllowed(width, height))
        return;
    const QImage scaled = orvane::filters::resized(A.Image1->Bitmap(), int(width), int(height));
    if (scaled.isNull())
        return;
    A.WorkingPictureJobs->drop();
    A.Image1->setBitmap(scaled);
    W.NEEDSAVE_FLG = true;
    A.M.picture.setChanged();
}

// With the aspect lock on, the other size field follows the typed one. The
// lock is unchecked while writing, so the other field does not answer back.
static void followAspect(QCheckBox *lock, const QSize &picture, QLineEdit *typed, QLineEdit *other, bool typedIsHeight)
{
    if (!lock || !lock->isChecked() || picture.isEmpty())
        return;
    lock->setChecked(false);
    const float ratio = typedIsHeight ? float(picture.width()) / float(picture.height())
                                      : float(picture.height()) / float(picture.width());
    const float typedSize = float(orvane::LeadingInteger(typed->text()));
    other->setText(QString::number(orvane::RoundHalfEven(typedSize * ratio)));
    lock->setChecked(true);
}

void EditSubTab::RSzeHBtnChangeTracking()
{
    followAspect(CHKASPK, A.Image1->Bitmap().size(), RSzeHBtn, RSzeWBtn, true);
}

void EditSubTab::RSzeWBtnChange()
{
    followAspect(CHKASPK, A.Image1->Bitmap().size(), RSzeWBtn, RSzeHBtn, false);
}

void EditSubTab::RSzeHBtnKeyDown(int key)
{
    if (key == 13)
        ResizeBtnClick();
}

void EditSubTab::RSzeWBtnKeyDown(int key)
{
    if (key == 13)
        ResizeBtnClick();
}

// ---------------------------------------------------------------- flipping

void EditSubTab::FlipBtnClick()
{
    Switch1->show();
    RSzeHBtn->hide();
    RSzeWBtn->hide();
    TrackBar1->hide();
    Label26->hide();
    A.endAdjustment();
    A.WorkingPictureJobs->drop();
    // Off: left and right change places; on: top and bottom.
    const QImage before = A.Image1->Bitmap();
    const bool leftRight = !Switch1->isChecked();
    A.Image1->setBitmap(orvane::filters::flipped(before, leftRight));
    A.Turns.turned(before,
                   leftRight ? orvane::metadata::Turn::FlipLeftRight : orvane::metadata::Turn::FlipTopBottom,
                   A.Image1->Bitmap());
    // A mirrored picture differs from its file: the save question comes.
    W.NEEDSAVE_FLG = true;
    A.M.picture.setChanged();
    A.Image6->setBitmap(A.Image1->Bitmap());
    A.Undo->SaveUndoSnapshot();
}
