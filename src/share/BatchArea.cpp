// The Batch tab: the list of files to work through and the batch panel.
#include "share/BatchArea.h"

#include "core/PictureFiles.h"
#include "core/widgets/ImageControl.h"
#include "edit/EditArea.h"
#include "edit/PictureJobs.h"
#include "edit/codec/Codec.h"
#include "core/widgets/Controls.h"

#include <QToolButton>
#include <QApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Height of each Batch list row; thumbnails are decoded at twice this size, 120 by 120.
constexpr int kBatchItemHeight = 60;

} // namespace

BatchArea::BatchArea(TOrvane1 &window) : TabArea(window, orvane::MainTab::Batch) {}

BatchArea::~BatchArea() = default;

void BatchArea::build()
{
    auto *layout = new QHBoxLayout(page());
    ListBox11 = makeControl<QListWidget>(page(), "ListBox11", "Batch files", QString());
    // The list and the batch panel get equal stretch, so each takes half of the tab's width.
    layout->addWidget(ListBox11, 1);
    Panel4 = makeControl<QWidget>(page(), "Panel4", "Batch", QString());
    auto *panel = new QVBoxLayout(Panel4);
    auto *mode = new QGroupBox("Mode", Panel4);
    mode->setObjectName("RDBTMODE");
    auto *modeLayout = new QVBoxLayout(mode);
    RDBTCOPY = makeControl<QRadioButton>(mode, "RDBTCOPY", "Copy", QString(), "Copy");
    modeLayout->addWidget(RDBTCOPY);
    panel->addWidget(mode);
    auto *html = new QGroupBox("HTML", Panel4);
    auto *htmlLayout = new QFormLayout(html);
    RDUSE1 = makeControl<QRadioButton>(html, "RDUSE1", "Local Computer", QString(), "Local Computer");
    htmlLayout->addRow(RDUSE1);
    Edit6 = makeControl<QLineEdit>(html, "Edit6", "Picture width", QString());
    Edit5 = makeControl<QLineEdit>(html, "Edit5", "Picture height", QString());
    htmlLayout->addRow("Width", Edit6);
    htmlLayout->addRow("Height", Edit5);
    panel->addWidget(html);
    panel->addStretch();
    layout->addWidget(Panel4, 1);
    PopupMenu5 = new QMenu(page());
    PopupMenu5->setObjectName("PopupMenu5");
    // Called after the mode group exists, because the quick adjustments are placed under it.
    BuildQuickAdjustments(mode);
    // The HTML size edits start from the main window's stored picture width and height.
    Edit6->setText(W.HPWIDTH);
    Edit5->setText(W.HPHEIGHT);
    connect(ListBox11, &QListWidget::itemClicked, this, [this] { ListBox11Click(); });
    connect(ListBox11, &QListWidget::itemDoubleClicked, this, [this] { ListBox11DblClick(); });
}

void BatchArea::shown()
{
    // Runs on every show, so the Copy mode and the local-computer HTML choice are selected again
    // each time.
    RDBTCOPY->setChecked(true);
    RDUSE1->setChecked(true);
}

void BatchArea::activated()
{
    W.UndoBtn->setEnabled(true);
    W.setCaption(W.CURRENT_PATH);
}

void BatchArea::open(const QStringList &files, int filterIndex)
{
    // Keeps the wait cursor up while every file is decoded for its thumbnail.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &path : files)
        AddBatchFile(path);
    QApplication::restoreOverrideCursor();
    // When the list has items, the first row is selected and loaded into the previews even if it
    // was there before this call, and the adjustments are reset.
    if (ListBox11->count() > 0) {
        ListBox11->setCurrentRow(0);
        ListBox11Click();
        ResetQuickAdjustments();
        W.HLDFILTER_INDEX = filterIndex;
        LayoutBatchPanel();
    }
}

void BatchArea::save()
{
    // The dialog as last prepared; the Batch tab has nothing to write.
    W.runSaveDialog();
}

// Ignores the window width, because LayoutBatchPanel sizes everything from Panel4.
void BatchArea::relayout(int) { LayoutBatchPanel(); }

void BatchArea::LayoutBatchPanel()
{
    // Widths and heights follow Panel4; they are upper bounds, so that the
    // panel's layout never keeps the window from shrinking.
    const orvane::BatchPanelSizes s = orvane::BatchPanelLayout(Panel4->width(), Panel4->height());
    Panel6->setMaximumWidth(s.adjustmentsMaxWidth);
    for (QWidget *w : QuickAdjustmentRows)
        w->setMaximumWidth(s.sliderMaxWidth);
    Image5->setMaximumSize(s.previewMaxWidth, s.previewMaxHeight);
}

// ---------------------------------------------------------------- Batch list

void BatchArea::AddBatchFile(const QString &path)
{
    auto *item = new QListWidgetItem(ListBox11);
    // The path is kept in the item's data; the click handlers read it from there, not from the
    // label.
    item->setData(Qt::UserRole, path);
    // Rows span the window width less 20, but never less than 100; an 800-pixel window gives 780.
    item->setSizeHint(QSize(qMax(100, W.width() - 20), kBatchItemHeight));
    // A picture that does not decode keeps its item (and its path) without
    // picture and label.
    const orvane::codec::DecodeResult shown =
        orvane::codec::decodeThumbnail(path, QSize(2 * kBatchItemHeight, 2 * kBatchItemHeight));
    if (!shown.ok())
        return;
    auto *cell = new QWidget;
    cell->setObjectName("BatchItem");
    cell->setFixedHeight(kBatchItemHeight);
    auto *picture = new TImage(cell);
    picture->setObjectName("BatchImage");
    picture->setAccessibleName(path);
    // The thumbnail is fitted into 64 by 56 starting at x 15, and the label starts at x 85, just
    // to its right.
    picture->setGeometry(15, 2, 64, kBatchItemHeight - 4);
    picture->setWrapMode(TImage::WrapMode::Fit);
    picture->setBitmap(shown.image);
    auto *label = new QLabel(path, cell);
    label->setObjectName("BatchLabel");
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(85, 5, qMax(40, W.width() - 85), kBatchItemHeight);
    // The picture takes clicks like the rest of the item.
    connect(picture, &TImage::clicked, ListBox11, [this, item] {
        ListBox11->setCurrentItem(item);
        ListBox11Click();
    });
    connect(picture, &TImage::doubleClicked, ListBox11, [this, item] {
        ListBox11->setCurrentItem(item);
        ListBox11DblClick();
    });
    // The row shows the cell widget in place of the item's own text.
    ListBox11->setItemWidget(item, cell);
}

void BatchArea::ListBox11Click()
{
    QListWidgetItem *item = ListBox11->currentItem();
    // With no current item, the previews keep whatever they showed before.
    if (!item)
        return;
    const QImage picture = orvane::LoadPictureFile(item->data(Qt::UserRole).toString());
    Image5->setBitmap(picture);
    // The same full-size picture goes to both Image5 and Image10.
    Image10->setBitmap(picture);
}

void BatchArea::ListBox11DblClick()
{
    QListWidgetItem *item = ListBox11->currentItem();
    if (ListBox11->count() == 0 || !item)
        return;
    // Pending edits are handled before CURRENT_PATH changes, while they still belong to the old
    // picture.
    W.ChkSaveEdits();
    W.HLDPATH = W.CURRENT_PATH;
    W.CURRENT_PATH = item->data(Qt::UserRole).toString();
    const QImage picture = orvane::LoadPictureFile(W.CURRENT_PATH);
    TImage *previous = W.Editor->Image3;
    // The previous picture goes into the editor's Image3 only if its path names an existing file;
    // otherwise Image3 is left as it was.
    if (!W.HLDPATH.isEmpty() && QFileInfo(W.HLDPATH).isFile()) {
        try {
            previous->setBitmap(orvane::LoadPictureFile(W.HLDPATH));
        } catch (const std::exception &) {
            previous->clearBitmap(); // changed since it was opened; nothing to merge with
        }
    }
    // The new picture is opened only after Image3 has been given the previous one, and then the
    // Edit tab is made active.
    W.OpenInEditor(picture);
    W.setActiveTab(orvane::MainTab::Edit);
}

