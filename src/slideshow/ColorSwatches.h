#pragma once
// The Slide Show tab's colour palette: a grid of swatches, a click picks that
// colour; "More..." opens the colour dialog for any other.
#include <QColor>
#include <QCoreApplication>
#include <QWidget>

#include <functional>

class ColorSwatches : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(ColorSwatches)
public:
    explicit ColorSwatches(QWidget *parent);

    QColor colour() const { return m_colour; }
    // Called with each colour picked.
    std::function<void(const QColor &)> picked;
    void pick(const QColor &c);

private:
    QColor m_colour = Qt::black;
};
