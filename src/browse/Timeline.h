#pragma once
// The timeline under the thumbnails: a bar chart of the pictures per year,
// month or day they were taken (of the search in force). Clicking a bar (or
// Return on the bar chosen with the arrow keys) asks for that period: the
// thumbnails narrow to it and the chart zooms in, years to months to days;
// Zoom out goes back a level.
#include "engines/catalog/Catalog.h"

#include <QWidget>

class QLabel;
class QToolButton;

class TimelineChart : public QWidget {
    Q_OBJECT
public:
    explicit TimelineChart(QWidget *parent = nullptr);
    void setCounts(orvane::catalog::Period period, const QList<orvane::catalog::PeriodCount> &counts);
    const QList<orvane::catalog::PeriodCount> &counts() const { return m_counts; }
    orvane::catalog::Period period() const { return m_period; }
    // The bar drawn at x (-1: none), and a bar's rectangle.
    int barAt(int x) const;
    QRect barRect(int bar) const;
    int current() const { return m_current; }
    QSize sizeHint() const override { return {400, 90}; }
    QSize minimumSizeHint() const override { return {100, 60}; }

signals:
    void barClicked(const QString &period);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void describe();
    QRect chartArea() const;
    double step() const; // the width each bar has
    orvane::catalog::Period m_period = orvane::catalog::Period::Year;
    QList<orvane::catalog::PeriodCount> m_counts;
    qint64 m_max = 0;
    int m_current = -1;
    int m_hover = -1;
};

class Timeline : public QWidget {
    Q_OBJECT
public:
    explicit Timeline(QWidget *parent = nullptr);
    void setCounts(orvane::catalog::Period period, const QList<orvane::catalog::PeriodCount> &counts);
    // The first and last day of a period ("2023", "2023-05", "2023-05-01").
    static std::pair<QDate, QDate> daysOf(const QString &period);

    TimelineChart *Chart = nullptr;
    QToolButton *ZoomOut = nullptr;
    QLabel *Caption = nullptr;

signals:
    void periodChosen(const QString &period);
    void zoomOut();
};
