#pragma once
// The ThumbNails tab's thumbnail list (ListBox7): a list view over
// ThumbListModel whose cells a delegate draws (the picture centred at the
// top, a mark over it for a file that cannot be read, the name below it,
// shortened in the middle, and the chosen cell framed and tinted in the
// selection colour). Nothing is kept per cell but the model's row, so a
// folder of any size costs a few hundred bytes per picture plus the
// model's bounded picture cache.
//
// The list takes the style sheet's rules for the program's list boxes
// (QListWidget), so it looks like the other lists in every style.
#include <QListView>
#include <QStyledItemDelegate>

class ThumbListModel;
class ThumbToolTips;
class QFontMetrics;

class ThumbDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kPictureSide = 85;

    explicit ThumbDelegate(QListView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // A picture file's details in its tool tip (read on the first hover).
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
    void setToolTips(ThumbToolTips *tips) { m_tips = tips; }

    // The parts of a cell: the picture's square centred at the top, and the
    // caption's line below it (a thumbnail added as a bitmap keeps the
    // caption's older place, indented and of a fixed width).
    static QRect pictureArea(const QRect &cell);
    static QRect captionArea(const QRect &cell, int cellHeight, bool bitmap);
    // Where a picture of the given size is drawn in its area: centred, and
    // scaled down to fit when larger.
    static QRect pictureTarget(const QRect &area, QSize picture);
    // A name shortened to width, in the middle (the start and the extension
    // stay readable); when the part that tells it from a neighbour (from
    // differsAt on) would be cut, the shown part is moved there instead.
    static QString captionText(const QString &name, int differsAt, const QFontMetrics &metrics, int width);

private:
    QListView *m_view;
    ThumbToolTips *m_tips = nullptr;
};

class ThumbListView : public QListView {
    Q_OBJECT
public:
    explicit ThumbListView(QWidget *parent = nullptr);

    ThumbListModel *thumbs() const { return m_model; }
    ThumbDelegate *thumbDelegate() const { return m_delegate; }

    // The list read as a list box: the number of thumbnails, the chosen
    // one (-1: none), a row's tag (its path, or a bitmap's name).
    int count() const;
    int currentRow() const;
    void setCurrentRow(int row);
    QModelIndex rowIndex(int row) const;
    QString tag(int row) const;

    // Where a row's picture and caption are, in the viewport's coordinates,
    // and the caption as it reads at the row's present width.
    QRect pictureRect(int row) const;
    QRect captionRect(int row) const;
    QString captionText(int row) const;

    // Lays the cells out again (a new grid or size): the picture cache
    // learns how many cells a screen shows.
    void doItemsLayout() override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void followStyleSheet();
    void countVisibleCells();

    ThumbListModel *m_model;
    ThumbDelegate *m_delegate;
    QString m_styledFrom;
    bool m_styled = false;
};
