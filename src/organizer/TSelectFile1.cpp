/*
 * Runs a modal picker that lists the organizer's albums several to a row, each one a cell widget
 * with a picture and a name. On OK it stores the chosen album's name in the main window's
 * CURR_PHOTOALBUM. Every time the dialog is shown, FormShow reads the main window's FRMSAVE_FLG to
 * decide whether to list albums and whether to show the file-name entry. It also sets CANCEL_FLG,
 * which only OK clears. A ThumbnailLoader decodes the album pictures, and m_pictureItems maps each
 * result's index back to its list item, so loading is cancelled whenever the list is rebuilt,
 * hidden or destroyed.
 */
#include "organizer/TSelectFile1.h"

#include "engines/thumbs/ThumbnailLoader.h"
#include "core/TOrvane1.h"
#include "widgets/Controls.h"
#include "widgets/EventHook.h"
#include "models/Models.h"
#include "engines/albums/OrganizerStore.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kListHeightAlbums = 145; // the list's height when picking an album
constexpr int kListHeightOther = 110;  // leaves room for the file-name entry
constexpr int kColumnWidth = 145;      // picture, label and a margin

// The picture of an album's item.
QLabel *pictureLabel(QWidget *cell) { return cell ? cell->findChild<QLabel *>("AlbumPicture") : nullptr; }

} // namespace

// Paints what lies behind an album's picture and name: the chosen item
// filled with the selection colour, the current one framed while the list
// has the keyboard focus.
class AlbumItemDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QColor selection, focusFrame;

    // Draws only the background: the item's cell widget supplies the picture and name, and the
    // index goes unused.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        // Filled flat with the highlight colour taken from the style's list palette.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, selection);
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            // A dotted 1-pixel frame, pulled in by one pixel on the right and bottom so it stays
            // inside the item's rect.
            painter->setPen(QPen(focusFrame, 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};

TSelectFile1::TSelectFile1(TOrvane1 &window, orvane::models::Models &models, QWidget *parent)
    : QDialog(parent), W(window), M(models)
{
    setObjectName("SelectFile1");
    setWindowTitle(tr("Select Favorite or Slide Show"));
    setAccessibleName(tr("Select Favorite or Slide Show"));
    setModal(true);
    // Wide enough for three columns plus 50 pixels; FormShow refits the height.
    resize(3 * kColumnWidth + 50, 205);

    auto *layout = new QVBoxLayout(this);
    ListBox1 = makeControl<QListWidget>(this, "ListBox1", tr("Photo albums"), tr("Choose a photo album, then Select"));
    ListBox1->setAccessibleDescription(
        tr("The photo albums of the organizer, three to a row; double-click one to select it"));
    // List mode flowing left to right with wrapping lays the items out in rows, and fitItems gives
    // each item its share of a row's width.
    ListBox1->setViewMode(QListView::ListMode);
    ListBox1->setFlow(QListView::LeftToRight);
    ListBox1->setWrapping(true);
    ListBox1->setResizeMode(QListView::Adjust);
    ListBox1->setMovement(QListView::Static);
    ListBox1->setUniformItemSizes(true);
    ListBox1->setSpacing(0);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // There is no horizontal scrolling, because items wrap onto new rows instead.
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setFixedHeight(kListHeightAlbums);
    m_delegate = new AlbumItemDelegate(ListBox1);
    ListBox1->setItemDelegate(m_delegate);
    layout->addWidget(ListBox1);

    Label1 = new QLabel(tr("Enter File Name for Favorites:"), this);
    Label1->setObjectName("Label1");
    Edit1 = makeControl<QLineEdit>(this, "Edit1", tr("File name"), tr("Enter File Name for Favorites"));
    Label1->setBuddy(Edit1);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    OKBtn = makeControl<QPushButton>(this, "OKBtn", tr("Select"), tr("Make the chosen album the current photo album"));
    // The button reads OK until FormShow's OO mode renames it Select.
    OKBtn->setText(tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn = makeControl<QPushButton>(this, "CancelBtn", tr("Cancel"), tr("Close without choosing"));
    CancelBtn->setText(tr("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    layout->addLayout(buttons);

    connect(OKBtn, &QPushButton::clicked, this, &TSelectFile1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSelectFile1::CancelBtnClick);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, &TSelectFile1::showSelection);
    // Each resize of the list's viewport divides the width among the columns again.
    EventHook::install(ListBox1->viewport(), [this](QEvent *event) {
        if (event->type() == QEvent::Resize)
            fitItems();
        return false;
    });

    m_loader = new orvane::thumbs::ThumbnailLoader(this);
    orvane::thumbs::ThumbOptions options;
    // The loader's box is sized for the picture side at the screen's pixel ratio, or at 1 when no
    // application object exists.
    options.box = orvane::thumbs::boxForDisplay(kPictureSide, qApp ? qApp->devicePixelRatio() : 1.0);
    m_loader->setOptions(options);
    connect(m_loader, &orvane::thumbs::ThumbnailLoader::thumbnailReady, this, &TSelectFile1::pictureArrived);
    // Sets the delegate's colours before the first paint.
    updateColours();
}

TSelectFile1::~TSelectFile1()
{
    // Stops pending decodes, so no picture arrives for a dialog that is being destroyed.
    m_loader->cancel();
}

void TSelectFile1::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TSelectFile1::hideEvent(QHideEvent *event)
{
    // Pictures of a list nobody sees are not worth decoding.
    m_loader->cancel();
    QDialog::hideEvent(event);
}

void TSelectFile1::FormShow()
{
    // Starts out cancelled. Only OKBtnClick clears it, so closing from the window frame also
    // counts as a cancel.
    W.CANCEL_FLG = true;
    const QString mode = W.FRMSAVE_FLG;
    // The second character of FRMSAVE_FLG decides whether the albums are listed.
    const bool albums = mode.size() >= 2 && mode.at(1) == QLatin1Char('O');
    if (albums)
        listAlbums();
    // Only OO is pure album picking: the list gets its taller height and the file entry is hidden.
    // Every other mode shows the entry under a shorter list.
    if (mode == QLatin1String("OO")) {
        ListBox1->setFixedHeight(kListHeightAlbums);
        Edit1->hide();
        Label1->hide();
        OKBtn->setText(tr("Select"));
        OKBtn->setAccessibleName(tr("Select"));
    } else {
        ListBox1->setFixedHeight(kListHeightOther);
        Edit1->show();
        Label1->show();
    }
    if (albums) {
        setWindowTitle(tr("Select Favorite File"));
        setAccessibleName(tr("Select Favorite File"));
    }
    // Only as high as the controls shown in this mode need.
    layout()->activate();
    // The layout is activated first so the size hint accounts for the controls just shown or
    // hidden.
    resize(width(), minimumSizeHint().height());
}

void TSelectFile1::listAlbums()
{
    ListBox1->setUpdatesEnabled(false);
    // Cancelled before clearing, so no result can arrive with an index into the old
    // m_pictureItems.
    m_loader->cancel();
    m_pictureItems.clear();
    ListBox1->clear();
    QStringList pictures;
    for (const orvane::organizer::AlbumHeader &album : M.albums.albumHeaders()) {
        addAlbumItem(album.name);
        // A missing or undecodable file leaves the picture empty.
        if (!album.path.trimmed().isEmpty()) {
            // pictures and m_pictureItems grow together, so a result's index n names the nth item
            // that has a path. With albums A (no path), B and C, index 0 is B and index 1 is C.
            pictures << album.path;
            m_pictureItems << ListBox1->item(ListBox1->count() - 1);
        }
    }
    fitItems();
    ListBox1->setUpdatesEnabled(true);
    if (!pictures.isEmpty())
        m_loader->load(pictures);
}

void TSelectFile1::addAlbumItem(const QString &name)
{
    auto *item = new QListWidgetItem(ListBox1);
    // UserRole holds the name that OKBtnClick later reads.
    item->setData(Qt::UserRole, name); // the tag: the album's name
    item->setData(Qt::AccessibleTextRole, name);
    item->setToolTip(name);
    auto *cell = new QWidget;
    cell->setObjectName("AlbumItem");
    auto *picture = new QLabel(cell);
    picture->setObjectName("AlbumPicture");
    picture->setGeometry(10, 2, kPictureSide, kPictureSide);
    picture->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel(name, cell);
    label->setObjectName("AlbumName");
    label->setProperty("TagString", name);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(35, 0, 105, 40);
    // Plain text, so a name containing markup characters shows exactly as typed.
    label->setTextFormat(Qt::PlainText);
    // The list takes the cell and draws it over the delegate's background.
    ListBox1->setItemWidget(item, cell);
}

void TSelectFile1::fitItems()
{
    // The list keeps room for its vertical scroll bar when it lays out a
    // wrapping row, shown or not; three items share the rest.
    int room = ListBox1->viewport()->width() - 2;
    // When the bar is hidden its width is still taken off; when it is visible, the viewport
    // already excludes it.
    if (!ListBox1->verticalScrollBar()->isVisible())
        room -= ListBox1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListBox1);
    // Each item gets at least kColumnWidth. With three columns, 460 pixels of room gives 153 per
    // item.
    const int width = std::max(kColumnWidth, room / kColumns);
    const QSize size(width, kItemHeight);
    // Only changed size hints are set, so a resize that changes nothing does not re-lay out the
    // items.
    for (int i = 0; i < ListBox1->count(); ++i)
        if (ListBox1->item(i)->sizeHint() != size)
            ListBox1->item(i)->setSizeHint(size);
    showSelection();
}

void TSelectFile1::updateColours()
{
    // The style's colours of lists; the chosen item is filled flat with the
    // selection colour (styles may shade it), so its name reads as the style
    // intends.
    QListWidget probe;
    // A throwaway QListWidget polished by the style gives the palette the style uses for lists.
    probe.ensurePolished();
    const QPalette p = probe.palette();
    m_text = p.color(QPalette::Text);
    m_selectedText = p.color(QPalette::HighlightedText);
    m_delegate->selection = p.color(QPalette::Highlight);
    // The focus frame is drawn in the list's text colour.
    m_delegate->focusFrame = m_text;
    // Repaints so the new selection fill shows at once.
    ListBox1->viewport()->update();
    showSelection();
}

void TSelectFile1::showSelection()
{
    // The item widgets are see-through, so the list's own selection shows
    // behind them; their text takes the list's colour for that state.
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem *item = ListBox1->item(i);
        QWidget *cell = ListBox1->itemWidget(item);
        const QColor text = item->isSelected() ? m_selectedText : m_text;
        const QString sheet =
            QStringLiteral("#AlbumItem, QLabel { background: transparent; } QLabel { color: %1; }").arg(text.name());
        // Set only when it changes, since each new sheet re-polishes the cell.
        if (cell && cell->styleSheet() != sheet)
            cell->setStyleSheet(sheet);
    }
}

void TSelectFile1::pictureArrived(const orvane::thumbs::ThumbResult &result)
{
    // Results that failed, or whose index falls outside m_pictureItems, are dropped, and that
    // album's picture stays empty.
    if (result.index < 0 || result.index >= m_pictureItems.size() || !result.ok())
        return;
    QLabel *picture = pictureLabel(ListBox1->itemWidget(m_pictureItems.at(result.index)));
    if (!picture)
        return;
    const qreal ratio = picture->devicePixelRatioF();
    // Scaled in device pixels and tagged with the ratio, so at ratio 2 the image is scaled to
    // twice kPictureSide and still fills kPictureSide logical pixels.
    QPixmap pixmap = QPixmap::fromImage(result.image.scaled(QSize(kPictureSide, kPictureSide) * ratio,
                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    picture->setPixmap(pixmap);
}

bool TSelectFile1::waitForPictures(int timeoutMs)
{
    // True at once when nothing is loading; otherwise it reports whether the loader finished
    // within timeoutMs.
    return !m_loader->isRunning() || m_loader->waitForFinished(timeoutMs);
}

void TSelectFile1::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        updateColours();
}

bool TSelectFile1::chosen() const
{
    const QListWidgetItem *item = ListBox1->currentItem();
    // Needs a current item that is also selected; a current item that is not selected does not
    // count.
    return ListBox1->count() > 0 && item && item->isSelected();
}

void TSelectFile1::OKBtnClick()
{
    if (!chosen())
        return;
    // The album's name is read from the item's UserRole rather than from the label's text.
    W.CURR_PHOTOALBUM = ListBox1->currentItem()->data(Qt::UserRole).toString();
    W.CANCEL_FLG = false;
    accept();
}

void TSelectFile1::ListBox1DblClick()
{
    // Goes through OKBtnClick, so a double click on a chosen item acts exactly like OK.
    if (chosen())
        OKBtnClick();
}

void TSelectFile1::CancelBtnClick()
{
    // Cancel leaves CANCEL_FLG true, whatever it held before.
    W.CANCEL_FLG = true;
    reject();
}
