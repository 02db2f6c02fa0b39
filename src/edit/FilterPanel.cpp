// The filter panel of the Edit sub-tab: the category and filter lists, one
// parameter row per float or colour parameter (in ListBox3), a grip on the
// picture per point parameter, and RunFilter.
//
// Choosing a filter applies it to the working picture as it stands: that
// picture becomes the filter's base (Image2), and every run of its settings
// starts from the base, with the previous picture (Image3) as the second
// input of transitions and blends. So new settings replace only the filter's
// own result, and the drawing, resizing or filters before it stay. Any other
// edit ends the filter; its settings moved later apply it again on top.
// While a slider or grip is dragged the filter runs on a worker thread (the
// latest setting wins); letting go waits for the final picture, which is the
// one a direct run gives.
#include "edit/FilterPanel.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "edit/EditSubTab.h"
#include "edit/UndoSteps.h"
#include "engines/core/MainWindowRules.h"
#include "engines/filters/FilterEngine.h"
#include "widgets/EventHook.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"
#include "edit/EditControls.h"
#include "widgets/PictureJobs.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVBoxLayout>

#include <cmath>

using orvane::filters::TFilterValueRec;
using orvane::filters::TFilterValueType;

namespace {

// A fresh filter object with the same parameter values, for a worker thread.
std::shared_ptr<orvane::filters::Filter> cloneFilter(const orvane::filters::Filter &filter)
{
    std::shared_ptr<orvane::filters::Filter> copy = orvane::filters::createFilter(filter.name());
    if (!copy)
        return copy;
    for (const TFilterValueRec &v : filter.rec().Values) {
        switch (v.ValueType) {
        case TFilterValueType::Float: copy->setFloat(v.Name, v.Value.Float); break;
        case TFilterValueType::Point: copy->setPoint(v.Name, v.Value.Point); break;
        case TFilterValueType::Color: copy->setColor(v.Name, v.Value.Color); break;
        case TFilterValueType::Bitmap: copy->setBitmap(v.Name, filter.bitmapValue(v.Name)); break;
        }
    }
    return copy;
}

QLabel *descriptionLabel(const QString &text, QWidget *row)
{
    auto *desc = new QLabel(text, row);
    desc->setObjectName("desc");
    desc->setAlignment(Qt::AlignCenter);
    auto *dim = new QGraphicsOpacityEffect(desc);
    dim->setOpacity(0.6);
    desc->setGraphicsEffect(dim);
    return desc;
}

// The row starts transparent and fades in over 0.5 s after index / 10 s.
void fadeIn(QWidget *row, int index)
{
    auto *effect = new QGraphicsOpacityEffect(row);
    effect->setOpacity(0.0);
    row->setGraphicsEffect(effect);
    auto *group = new QSequentialAnimationGroup(row);
    group->addPause(index * 100);
    auto *fade = new QPropertyAnimation(effect, "opacity", group);
    fade->setDuration(500);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setEasingCurve(QEasingCurve::Linear);
    group->addAnimation(fade);
    // Once opaque the row draws directly again.
    QObject::connect(group, &QAbstractAnimation::finished, row, [row] { row->setGraphicsEffect(nullptr); });
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

// Fixed-point text with two decimals and the user's decimal separator, as
// the parameter rows show a range ("0.01", "-1.00", "10.00").
// A list row of a category or filter: shown indented in the user's language,
// its English name (the catalogue's key) kept in the row for finding the filters.
void addNameRow(QListWidget *list, const QString &name, const QString &shown)
{
    auto *item = new QListWidgetItem(QStringLiteral("  ") + shown, list);
    item->setData(Qt::UserRole + 1, name);
}

QString rangeNumber(double value)
{
    QString text = std::fabs(value) >= 1e10 ? QString::number(value, 'E', 9) : QString::number(value, 'f', 2);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

} // namespace

void FilterPanel::build()
{
    QWidget *Panel10 = A.EditTab->Panel10;
    auto *lists = new QHBoxLayout;
    ListBox1 = makeControl<QListWidget>(Panel10, "ListBox1", tr("Filter categories"), tr("Select Filter Category"));
    ListBox2 = makeControl<QListWidget>(Panel10, "ListBox2", tr("Filters"), tr("Select Filter"));
    ListBox1->setSortingEnabled(true);
    ListBox2->setSortingEnabled(true);
    lists->addWidget(ListBox1);
    lists->addSpacing(3);
    lists->addWidget(ListBox2);
    lists->addStretch();
    A.EditTab->Panel10Layout->addLayout(lists, 1);

    // The parameter rows of the chosen filter.
    Layout1 = makeControl<QWidget>(A.TabItem6, "Layout1", tr("Filter settings"), QString());
    auto *paramLayout = new QVBoxLayout(Layout1);
    paramLayout->setContentsMargins(0, 0, 0, 0);
    ListBox3 = makeControl<QListWidget>(Layout1, "ListBox3", tr("Filter settings"), QString());
    ListBox3->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox3->setSelectionMode(QAbstractItemView::NoSelection);
    ListBox3->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    paramLayout->addWidget(ListBox3);
    A.EditTab->TabLayout->addWidget(Layout1, 1);

    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox2, &QListWidget::itemClicked, this, [this] { ListBox2Click(); });
    // Enter on a list chooses its current item, as a click does.
    EventHook::onEnterKey(ListBox1, [this] { ListBox1Click(); });
    EventHook::onEnterKey(ListBox2, [this] { ListBox2Click(); });
}

void FilterPanel::ResizePanel10()
{
    // Panel10 splits its width between the two filter lists.
    if (const int w = orvane::FilterListWidthInPanel(A.EditTab->Panel10->width())) {
        ListBox1->setFixedWidth(w);
        ListBox2->setFixedWidth(w);
    }
}

void FilterPanel::FillFilterLists()
{
    ListBox1->clear();
    for (const QString &category : orvane::filters::categories())
        addNameRow(ListBox1, category, orvane::filters::shownCategory(category));
}

void FilterPanel::ListBox1Click()
{
    QListWidgetItem *category = ListBox1->currentItem();
    if (!category || !category->isSelected())
        return;
    ListBox2->clearSelection();
    ListBox2->clear();
    for (const QString &filter : orvane::filters::filtersInCategory(category->data(Qt::UserRole + 1).toString()))
        addNameRow(ListBox2, filter, orvane::filters::shownFilterName(filter));
}

void FilterPanel::ListBox2Click()
{
    QListWidgetItem *chosen = ListBox2->currentItem();
    if (!chosen || !chosen->isSelected())
        return;
    A.beginAdjustment(EditArea::Adjustment::Filter, true);
    // The grips and rows of the previous filter go with it.
    for (TSelectionPoint *point : A.Image1->findChildren<TSelectionPoint *>(Qt::FindDirectChildrenOnly))
        delete point;
    ListBox3->clear();
    EditFilter.reset();
    W.Filter.reset();
    W.Rec = orvane::filters::TFilterRec();

    const QString name = chosen->data(Qt::UserRole + 1).toString();
    EditFilter = orvane::filters::createFilter(name);
    if (!EditFilter)
        return;
    W.Filter = EditFilter;
    orvane::filters::filterRec(name, &W.Rec);

    for (int i = 0; i < W.Rec.Values.size(); ++i) {
        const TFilterValueRec &v = W.Rec.Values[i];
        switch (v.ValueType) {
        case TFilterValueType::Float: {
            const QString text = tr("%1(%2-%3)", "a filter setting and its range")
                                     .arg(orvane::filters::shownParameterName(v.Name), rangeNumber(v.Min.Float), rangeNumber(v.Max.Float));
            auto *row = new QWidget;
            row->setObjectName("trackitem");
            auto *rowLayout = new QVBoxLayout(row);
            rowLayout->setContentsMargins(6, 2, 6, 2);
            rowLayout->setSpacing(0);
            auto *top = new QHBoxLayout;
            auto *label = new QLabel(text, row);
            label->setObjectName("text");
            label->setWordWrap(false);
            label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
            auto *track = new TTrackBar(row);
            track->setObjectName("track");
            track->setAccessibleName(orvane::filters::shownParameterName(v.Name));
            track->setToolTip(v.Desc);
            track->setFixedWidth(123);
            track->SetRange(v.Min.Float, v.Max.Float);
            track->SetValue(v.Default.Float);
            track->Tag = i;
            label->setBuddy(track);
            top->addWidget(label, 1);
            top->addWidget(track);
            rowLayout->addLayout(top);
            rowLayout->addWidget(descriptionLabel(v.Desc, row));
            auto *item = new QListWidgetItem(ListBox3);
            item->setSizeHint(QSize(0, 45));
            item->setData(Qt::AccessibleTextRole, text);
            item->setData(Qt::UserRole, text);
            ListBox3->setItemWidget(item, row);
            fadeIn(row, i);
            connect(track, &TTrackBar::Change, this, [this, track] { FilterTrackChange(track); });
            connect(track, &QSlider::sliderReleased, &A, &EditArea::waitForFilter);
            break;
        }
        case TFilterValueType::Point: {
            auto *point = new TSelectionPoint(A.Image1, v.Default.Point);
            point->setObjectName("point:" + v.Name);
            point->setAccessibleName(orvane::filters::shownParameterName(v.Name));
            point->setToolTip(v.Desc);
            point->Tag = i;
            connect(point, &TSelectionPoint::Track, this, [this, point] { FilterPointChange(point); });
            connect(point, &TSelectionPoint::Released, &A, &EditArea::waitForFilter);
            break;
        }
        case TFilterValueType::Color: {
            auto *row = new QWidget;
            row->setObjectName("coloritem");
            auto *rowLayout = new QVBoxLayout(row);
            rowLayout->setContentsMargins(6, 2, 6, 2);
            rowLayout->setSpacing(2);
            auto *top = new QHBoxLayout;
            auto *label = new QLabel(orvane::filters::shownParameterName(v.Name), row);
            label->setObjectName("text");
            label->setWordWrap(false);
            auto *box = new TColorComboBox(row);
            box->setObjectName("color");
            box->setAccessibleName(orvane::filters::shownParameterName(v.Name));
            box->setToolTip(v.Desc);
            box->SetColor(v.Default.Color);
            box->Tag = i;
            label->setBuddy(box);
            top->addWidget(label, 1);
            top->addWidget(box);
            rowLayout->addLayout(top);
            rowLayout->addWidget(descriptionLabel(v.Desc, row));
            auto *item = new QListWidgetItem(ListBox3);
            item->setSizeHint(QSize(0, 64));
            item->setData(Qt::AccessibleTextRole, orvane::filters::shownParameterName(v.Name));
            item->setData(Qt::UserRole, v.Name);
            ListBox3->setItemWidget(item, row);
            fadeIn(row, i);
            connect(box, &TColorComboBox::Change, this, [this, box] { FilterColorChange(box); });
            break;
        }
        case TFilterValueType::Bitmap:
            break;
        }
    }
    RunFilter();
    // The picture with the filter at its defaults becomes the newest undo step.
    A.Undo->SaveUndoSnapshot();
    A.AdjustmentRecorded = true;
    ListBox3->doItemsLayout();
}

void FilterPanel::RunFilter()
{
    if (!EditFilter)
        return;
    A.beginAdjustment(EditArea::Adjustment::Filter);
    A.WorkingPictureJobs->drop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EditFilter->setBitmap("Input", A.Image2->Bitmap());
    EditFilter->setBitmap("Target", A.Image3->Bitmap());
    A.Image1->setBitmap(EditFilter->output());
    QApplication::restoreOverrideCursor();
    W.NEEDSAVE_FLG = true;
    A.M.picture.setChanged();
}

void FilterPanel::runFilterInBackground()
{
    if (!EditFilter)
        return;
    A.beginAdjustment(EditArea::Adjustment::Filter);
    EditFilter->setBitmap("Input", A.Image2->Bitmap());
    EditFilter->setBitmap("Target", A.Image3->Bitmap());
    std::shared_ptr<orvane::filters::Filter> copy = cloneFilter(*EditFilter);
    if (!copy)
        return;
    TOrvane1 &w = W;
    orvane::models::PictureModel &picture = A.M.picture;
    A.WorkingPictureJobs->schedule([copy] { return copy->output(); }, [&w, &picture] {
        w.NEEDSAVE_FLG = true;
        picture.setChanged();
    });
}

QString FilterPanel::parameterAt(int tag) const
{
    if (!EditFilter)
        return QString();
    const auto &values = EditFilter->rec().Values;
    return tag >= 0 && tag < values.size() ? values[tag].Name : QString();
}

void FilterPanel::FilterTrackChange(TTrackBar *track)
{
    const QString name = parameterAt(track->Tag);
    if (name.isEmpty())
        return;
    EditFilter->setFloat(name, track->Value());
    if (track->isSliderDown())
        runFilterInBackground();
    else
        RunFilter();
}

void FilterPanel::FilterColorChange(TColorComboBox *box)
{
    const QString name = parameterAt(box->Tag);
    if (name.isEmpty())
        return;
    EditFilter->setColor(name, box->Color());
    RunFilter();
}

void FilterPanel::FilterPointChange(TSelectionPoint *point)
{
    const QString name = parameterAt(point->Tag);
    if (name.isEmpty())
        return;
    EditFilter->setPoint(name, point->Position());
    if (point->Dragging())
        runFilterInBackground();
    else
        RunFilter();
}
