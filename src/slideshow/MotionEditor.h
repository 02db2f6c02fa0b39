#pragma once
// The custom Ken Burns motion drawn on the picture: two rectangles, where the
// view starts (solid) and where it ends (dashed), each dragged to move it and
// by its lower right corner to resize it. From the keyboard: Tab or Space
// picks the rectangle, the arrow keys move it, Shift with the arrows resizes
// it. Rectangles are in the picture's normalised coordinates.
#include <QImage>
#include <QRectF>
#include <QWidget>

class MotionEditor : public QWidget {
    Q_OBJECT
public:
    explicit MotionEditor(QWidget *parent = nullptr);

    // A picture to place the rectangles on; the start rectangle is picked.
    void setPicture(const QImage &picture);
    void setRects(const QRectF &start, const QRectF &end);
    QRectF startRect() const { return m_rects[0]; }
    QRectF endRect() const { return m_rects[1]; }
    // 0: the start rectangle is the one the keys move, 1: the end one.
    int activeRect() const { return m_active; }
    void setActiveRect(int which);
    // Where the picture is drawn in the widget.
    QRectF pictureArea() const;

    QSize sizeHint() const override { return QSize(320, 200); }

signals:
    // After a drag or a key changed a rectangle.
    void changed(const QRectF &start, const QRectF &end);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QRectF toWidget(const QRectF &r) const;
    QPointF toPicture(const QPointF &p) const;
    // The resize handle of a rectangle as drawn, and where a press takes it.
    QRectF handleRect(int which) const;
    QRectF handleHitArea(int which) const;
    void describe();

    QImage m_picture;
    QRectF m_rects[2] = {QRectF(0, 0, 1, 1), QRectF(0.1, 0.1, 0.8, 0.8)};
    int m_active = 0;
    enum class Drag { None, Move, Resize } m_drag = Drag::None;
    QPointF m_grab;     // picture coordinates of the press
    QRectF m_grabRect;  // the rectangle at the press
    bool m_tabbing = false;
};
