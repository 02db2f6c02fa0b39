// The quick adjustments of the Batch tab: brightness, contrast, hue and blur
// with a live preview. The preview Image5 is computed from the hidden base
// Image10; an "Apply" box keeps the preview as the new base, so the checked
// adjustments build on one another. ApplyQuickAdjustments runs the checked
// ones, in a fixed order, on each file of a batch.
#include "batch/BatchArea.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "widgets/ImageControl.h"
#include "widgets/TrackBar.h"
#include "widgets/PictureJobs.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

struct Adjustment {
    const char *filter;
    int index; // the parameter's place in the filter's description
};
// Brightness, Contrast, Hue, Blur: the order in which a batch applies them.
constexpr Adjustment kAdjustments[4] = {{"Contrast", 0}, {"Contrast", 1}, {"HueAdjust", 0}, {"BoxBlur", 0}};

} // namespace

// Makes the adjustment's filter the filter in use, with its parameter set to value.
void BatchArea::useAdjustment(int k, double value)
{
    const QString name = QString::fromLatin1(kAdjustments[k].filter);
    W.Filter = orvane::filters::createFilter(name);
    W.Rec = orvane::filters::TFilterRec();
    if (!W.Filter)
        return;
    orvane::filters::filterRec(name, &W.Rec);
    // Brightness and Contrast share one filter: the other of the two stays
    // neutral, so each slider changes only what its label says.
    if (k == 0)
        W.Filter->setFloat("Contrast", 1.0);
    else if (k == 1)
        W.Filter->setFloat("Brightness", 0.0);
    if (kAdjustments[k].index < W.Rec.Values.size())
        W.Filter->setFloat(W.Rec.Values[kAdjustments[k].index].Name, value);
    W.Filter->setBitmap("Input", Image10->Bitmap());
}

// Moving a slider: the preview shows the base with that one adjustment.
void BatchArea::previewAdjustment(TTrackBar *track, int k)
{
    const bool dragging = track->isSliderDown();
    if (!dragging) {
        PreviewJobs->drop();
        Image5->setBitmap(Image10->Bitmap());
    }
    useAdjustment(k, track->Value());
    if (!W.Filter)
        return;
    if (dragging) {
        // A fresh filter for the worker; the one in use stays on this thread.
        std::shared_ptr<orvane::filters::Filter> copy = orvane::filters::createFilter(W.Filter->name());
        for (const auto &v : W.Filter->rec().Values)
            if (v.ValueType == orvane::filters::TFilterValueType::Float)
                copy->setFloat(v.Name, v.Value.Float);
        copy->setBitmap("Input", Image10->Bitmap());
        PreviewJobs->schedule([copy] { return copy->output(); });
        return;
    }
    Image5->setBitmap(W.Filter->output());
}

// Any change of an "Apply" box: the adjustment shown becomes the base.
void BatchArea::keepPreview()
{
    waitForPreviews();
    Image10->setBitmap(Image5->Bitmap());
}

void BatchArea::BuildQuickAdjustments(QWidget *modeGroup)
{
    auto *panel = qobject_cast<QVBoxLayout *>(Panel4->layout());
    Image5 = makeControl<TImage>(Panel4, "Image5", tr("Batch preview"), QString());
    Image5->setWrapMode(TImage::WrapMode::Fit);
    Image5->setMinimumSize(80, 60);
    Image5->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    Image10 = makeControl<TImage>(Panel4, "Image10", tr("Batch base picture"), QString());
    Image10->hide();

    Panel6 = makeControl<QWidget>(Panel4, "Panel6", tr("Quick adjustments"), QString());
    auto *grid = new QGridLayout(Panel6);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setHorizontalSpacing(5);
    grid->setVerticalSpacing(0);
    struct Row {
        TTrackBar *&track;
        QCheckBox *&apply;
        const char *trackName;
        const char *boxName;
        const char *labelName;
        const char *caption;
        double min, max, value;
    };
    const Row rows[] = {
        // The captions are also the names a run's status line gives the adjustments.
        {TrackBar6, CHKBRIGHT, "TrackBar6", "CHKBRIGHT", "LabelBright", QT_TR_NOOP("Brightness"), -1, 1, 0},
        {TrackBar7, CHKCONTRAST, "TrackBar7", "CHKCONTRAST", "LabelContrast", QT_TR_NOOP("Contrast"), 0, 2, 1},
        {TrackBar8, CHKHUE, "TrackBar8", "CHKHUE", "LabelHue", QT_TR_NOOP("Hue"), -1, 1, 0},
        {TrackBar9, CHKBLUR, "TrackBar9", "CHKBLUR", "LabelBlur", QT_TR_NOOP("Blur"), 0.01, 10, 1},
    };
    int line = 0;
    for (const Row &r : rows) {
        const QString caption = tr(r.caption);
        auto *label = makeControl<QLabel>(Panel6, r.labelName, caption, QString(), caption);
        r.track = makeControl<TTrackBar>(Panel6, r.trackName, caption, QString());
        r.track->SetRange(r.min, r.max);
        r.track->SetValue(r.value);
        r.track->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        label->setBuddy(r.track);
        r.apply = makeControl<QCheckBox>(Panel6, r.boxName, tr("Apply %1").arg(caption),
                                         tr("Keep the %1 adjustment for the next one").arg(caption), tr("Apply"));
        QuickAdjustmentRows.push_back(label);
        QuickAdjustmentRows.push_back(r.track);
        grid->addWidget(label, line, 0);
        grid->addWidget(r.track, line + 1, 0);
        grid->addWidget(r.apply, line + 1, 1);
        line += 2;
    }
    grid->setColumnStretch(0, 1);

    // Under the mode group: the preview, then the adjustments.
    const int at = panel->indexOf(modeGroup) + 1;
    panel->insertWidget(at, Image5, 1);
    panel->insertWidget(at + 1, Panel6);

    PreviewJobs.reset(new PictureJobs(Image5, Image10));
    // The panel settles its size after the main window's resize handler ran.
    EventHook::install(Panel4, [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            LayoutBatchPanel();
        return false;
    });

    connect(TrackBar6, &TTrackBar::Change, this, &BatchArea::TrackBar6Change);
    connect(TrackBar7, &TTrackBar::Change, this, &BatchArea::TrackBar7Change);
    connect(TrackBar8, &TTrackBar::Change, this, &BatchArea::TrackBar8Change);
    connect(TrackBar9, &TTrackBar::Change, this, &BatchArea::TrackBar9Change);
    for (TTrackBar *track : {TrackBar6, TrackBar7, TrackBar8, TrackBar9})
        connect(track, &QSlider::sliderReleased, this, &BatchArea::waitForPreviews);
    connect(CHKBRIGHT, &QCheckBox::toggled, this, &BatchArea::CHKBRIGHTChange);
    connect(CHKCONTRAST, &QCheckBox::toggled, this, &BatchArea::CHKCONTRASTChange);
    connect(CHKHUE, &QCheckBox::toggled, this, &BatchArea::CHKHUEChange);
    connect(CHKBLUR, &QCheckBox::toggled, this, &BatchArea::CHKBLURChange);
}

void BatchArea::TrackBar6Change() { previewAdjustment(TrackBar6, 0); }
void BatchArea::TrackBar7Change() { previewAdjustment(TrackBar7, 1); }
void BatchArea::TrackBar8Change() { previewAdjustment(TrackBar8, 2); }
void BatchArea::TrackBar9Change() { previewAdjustment(TrackBar9, 3); }

void BatchArea::CHKBRIGHTChange() { keepPreview(); }
void BatchArea::CHKCONTRASTChange() { keepPreview(); }
void BatchArea::CHKHUEChange() { keepPreview(); }
void BatchArea::CHKBLURChange() { keepPreview(); }

void BatchArea::waitForPreviews()
{
    if (PreviewJobs)
        PreviewJobs->wait();
}

void BatchArea::ApplyQuickAdjustments()
{
    PreviewJobs->drop();
    TTrackBar *const tracks[4] = {TrackBar6, TrackBar7, TrackBar8, TrackBar9};
    QCheckBox *const boxes[4] = {CHKBRIGHT, CHKCONTRAST, CHKHUE, CHKBLUR};
    for (int k = 0; k < 4; ++k) {
        if (!boxes[k]->isChecked())
            continue;
        useAdjustment(k, tracks[k]->Value());
        if (!W.Filter)
            continue;
        Image5->setBitmap(W.Filter->output());
        Image10->setBitmap(Image5->Bitmap());
    }
}

void BatchArea::ResetQuickAdjustments()
{
    // Back to neutral without previews: the preview keeps showing the file.
    const std::pair<TTrackBar *, double> neutral[] = {{TrackBar6, 0}, {TrackBar7, 1}, {TrackBar8, 0}, {TrackBar9, 1}};
    for (auto [track, value] : neutral) {
        const QSignalBlocker quiet(track);
        track->SetValue(value);
    }
}
