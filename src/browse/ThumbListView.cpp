#include "browse/ThumbListView.h"

#include "browse/ThumbListModel.h"
#include "browse/ThumbMark.h"
#include "browse/ThumbMarksOverlay.h"
#include "browse/ThumbToolTips.h"
#include "widgets/ScreenProfile.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QRegularExpression>

namespace {

constexpr QSize kDefaultCell(150, 102);

// The rules of a style sheet that style the program's list boxes
// (QListWidget, with its sub-controls and states), given to ThumbListView.
QString listBoxRules(const QString &sheet)
{
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    const QString plain = QString(sheet).remove(comments);
    const QLatin1String listBox("QListWidget");
    QString rules;
    int at = 0;
    while (at < plain.size()) {
        const int open = plain.indexOf(QLatin1Char('{'), at);
        const int close = open < 0 ? -1 : plain.indexOf(QLatin1Char('}'), open);
        if (close < 0)
            break;
        QStringList selectors;
        for (const QString &part : plain.mid(at, open - at).split(QLatin1Char(','))) {
            const QString selector = part.trimmed();
            if (!selector.startsWith(listBox))
                continue;
            const QChar next = selector.size() > listBox.size() ? selector.at(listBox.size()) : QChar();
            if (next.isLetterOrNumber() || next == QLatin1Char('_'))
                continue; // another class whose name starts alike
            selectors << QStringLiteral("ThumbListView") + selector.mid(listBox.size());
        }
        if (!selectors.isEmpty())
            rules += selectors.join(QStringLiteral(", ")) + QLatin1Char(' ') + plain.mid(open, close - open + 1) +
                     QLatin1Char('\n');
        at = close + 1;
    }
    return rules;
}

} // namespace

// ---------------------------------------------------------------- the delegate

ThumbDelegate::ThumbDelegate(QListView *view) : QStyledItemDelegate(view), m_view(view) {}

QRect ThumbDelegate::pictureArea(const QRect &cell)
{
    return QRect(cell.left() + qMax(0, (cell.width() - kPictureSide) / 2), cell.top(), kPictureSide, kPictureSide);
}

QRect ThumbDelegate::captionArea(const QRect &cell, int cellHeight, bool bitmap)
{
    // Files: from the cell's left edge to 4 pixels before its right one (at
    // most 250 wide); a bitmap's name keeps 160 pixels from x = 42.
    const int x = bitmap ? 42 : 0;
    const int width = bitmap ? 160 : qMax(16, qMin(250, cell.width() - x - 4));
    const int height = qMax(25, cellHeight - kPictureSide - 2);
    return QRect(cell.left() + x, cell.top() + kPictureSide + 2, width, height);
}

QRect ThumbDelegate::pictureTarget(const QRect &area, QSize picture)
{
    QSize shown = picture;
    if (shown.width() > area.width() || shown.height() > area.height())
        shown.scale(area.size(), Qt::KeepAspectRatio);
    return QRect(area.left() + (area.width() - shown.width()) / 2, area.top() + (area.height() - shown.height()) / 2,
                 shown.width(), shown.height());
}

QString ThumbDelegate::captionText(const QString &name, int differsAt, const QFontMetrics &metrics, int width)
{
    const QString middle = metrics.elidedText(name, Qt::ElideMiddle, width);
    if (middle == name || differsAt <= 0 || differsAt >= name.size())
        return middle;
    const QChar dots(0x2026);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString ext = dot > 0 && name.size() - dot <= 6 ? name.mid(dot) : QString();
    const QString body = name.left(name.size() - ext.size());
    const int from = qMax(0, qMin(int(differsAt), int(body.size())) - 3);
    QString best;
    for (int length = 1; from + length <= body.size(); ++length) {
        QString text = (from > 0 ? QString(dots) : QString()) + body.mid(from, length);
        if (from + length < body.size())
            text += dots;
        text += ext;
        if (metrics.horizontalAdvance(text) > width)
            break;
        best = text;
    }
    return best.isEmpty() ? middle : best;
}

QSize ThumbDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    const QSize grid = m_view->gridSize();
    return grid.isValid() ? grid : kDefaultCell;
}

void ThumbDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ThumbListModel *>(index.model());
    if (!model)
        return;
    const int row = index.row();
    const QRect cell = option.rect;
    const bool bitmap = model->isBitmap(row);
    p->save();
    p->setClipRect(cell);

    // The chosen thumbnail: a frame and a tint in the list's selection
    // colour, under the picture and its name.
    if (option.state & QStyle::State_Selected) {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        QColor colour = option.palette.color(QPalette::Highlight);
        p->setPen(QPen(colour, 3));
        colour.setAlpha(70);
        p->setBrush(colour);
        p->drawRoundedRect(QRectF(cell).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
        p->restore();
    }

    const QRect area = pictureArea(cell);
    const QImage picture = model->picture(row);
    QRect shown = area;
    if (picture.isNull()) {
        // Not in memory (scrolled out of the cache): made again off this
        // thread; the cell is drawn again when it is in.
        model->requestPicture(row);
    } else {
        const QRect target = pictureTarget(area, picture.size());
        shown = target;
        const qreal ratio = p->device() ? p->device()->devicePixelRatioF() : 1.0;
        // On a screen with a colour profile of its own the picture is
        // converted at the size it is drawn.
        if (const auto transform = orvane::screenTransform(m_view->screen())) {
            const QSize painted(qRound(target.width() * ratio), qRound(target.height() * ratio));
            const QImage scaled = painted.width() < picture.width() && painted.height() < picture.height()
                                      ? picture.scaled(painted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      : picture;
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawImage(target, transform->apply(scaled));
        } else {
            p->setRenderHint(QPainter::SmoothPixmapTransform);
            p->drawImage(target, picture);
        }
    }
    // Stars, pick or reject and colour label over the picture's lower left.
    ThumbMarksOverlay::paint(*p, model->pictureMarks(row), area, shown, option.palette);
    const QVariant mark = index.data(ThumbListModel::MarkRole);
    if (mark.isValid())
        ThumbMark::paint(*p, ThumbMark::Kind(mark.toInt()), area, option.palette, option.font);

    // The name below the picture, inside its own cell.
    const QRect caption = captionArea(cell, cell.height(), bitmap);
    const QFontMetrics metrics(option.font);
    p->setFont(option.font);
    p->setPen(option.palette.color(QPalette::Text));
    p->drawText(caption, Qt::AlignLeft | Qt::AlignTop,
                captionText(index.data(Qt::DisplayRole).toString(), index.data(ThumbListModel::DiffersAtRole).toInt(),
                            metrics, caption.width()));
    p->restore();
}

bool ThumbDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                              const QModelIndex &index)
{
    const auto *model = qobject_cast<const ThumbListModel *>(index.model());
    if (event && event->type() == QEvent::ToolTip && m_tips && model && !model->isBitmap(index.row())) {
        // A damaged file's reason stays below the details.
        const QString path = index.data(ThumbListModel::TagRole).toString();
        if (m_tips->toolTipEvent(view->viewport(), event, path, model->markText(index.row()), option.rect))
            return true;
    }
    // Meanwhile (or for a picture without a file) the name shows.
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// ---------------------------------------------------------------- the view

ThumbListView::ThumbListView(QWidget *parent) : QListView(parent)
{
    m_model = new ThumbListModel(this);
    setModel(m_model);
    m_delegate = new ThumbDelegate(this);
    setItemDelegate(m_delegate);
    setViewMode(QListView::IconMode);
    setResizeMode(QListView::Adjust);
    setMovement(QListView::Static);
    // Several pictures are chosen at once (Shift, Ctrl) to be marked or dragged together.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Thumbnails can be dragged onto an album or play list of the Organize
    // tab, or to a file manager (after setMovement, which turns dragging off).
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    setUniformItemSizes(true);
    setSpacing(0);
    setGridSize(kDefaultCell);
    viewport()->setMouseTracking(true);
}

int ThumbListView::count() const { return m_model->rowCount(); }

int ThumbListView::currentRow() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ThumbListView::setCurrentRow(int row)
{
    if (!selectionModel())
        return;
    selectionModel()->setCurrentIndex(rowIndex(row), QItemSelectionModel::ClearAndSelect);
}

QModelIndex ThumbListView::rowIndex(int row) const { return m_model->index(row, 0); }

QString ThumbListView::tag(int row) const { return rowIndex(row).data(ThumbListModel::TagRole).toString(); }

QRect ThumbListView::pictureRect(int row) const
{
    const QRect cell = visualRect(rowIndex(row));
    return cell.isValid() ? ThumbDelegate::pictureArea(cell) : QRect();
}

QRect ThumbListView::captionRect(int row) const
{
    const QRect cell = visualRect(rowIndex(row));
    return cell.isValid() ? ThumbDelegate::captionArea(cell, cell.height(), m_model->isBitmap(row)) : QRect();
}

QString ThumbListView::captionText(int row) const
{
    const QModelIndex index = rowIndex(row);
    if (!index.isValid())
        return {};
    return ThumbDelegate::captionText(index.data(Qt::DisplayRole).toString(),
                                      index.data(ThumbListModel::DiffersAtRole).toInt(), fontMetrics(),
                                      captionRect(row).width());
}

bool ThumbListView::event(QEvent *event)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        followStyleSheet();
    return QListView::event(event);
}

void ThumbListView::doItemsLayout()
{
    QListView::doItemsLayout();
    countVisibleCells();
}

void ThumbListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    countVisibleCells();
}

void ThumbListView::countVisibleCells()
{
    // The cells a screen shows, partly shown ones included, and a row more.
    const QSize grid = gridSize().isValid() && !gridSize().isEmpty() ? gridSize() : kDefaultCell;
    const int columns = viewport()->width() / grid.width() + 1;
    const int rows = viewport()->height() / grid.height() + 2;
    m_model->setVisibleCells(columns * rows);
}

void ThumbListView::followStyleSheet()
{
    const auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    const QString sheet = app ? app->styleSheet() : QString();
    if (m_styled && sheet == m_styledFrom)
        return;
    m_styled = true;
    m_styledFrom = sheet;
    const QString rules = listBoxRules(sheet);
    if (rules != styleSheet())
        setStyleSheet(rules);
}
