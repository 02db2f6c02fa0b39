#pragma once
// TTrackBar: a horizontal slider over a range of doubles (the Edit sub-tab's
// filter parameters, the Batch tab's quick adjustments).
#include <QSlider>

class TTrackBar : public QSlider {
    Q_OBJECT
public:
    // Positions between Min and Max: fine enough for a slider of any width.
    static constexpr int kSteps = 1000;

    explicit TTrackBar(QWidget *parent = nullptr);

    double Min() const { return m_min; }
    double Max() const { return m_max; }
    double Value() const { return m_value; }
    // Sets the range and keeps the value inside it.
    void SetRange(double min, double max);
    // Sets the value (kept within the range); Change fires when it changes.
    void SetValue(double value);

    int Tag = 0;

signals:
    // The value changed, by the user or by SetValue.
    void Change();

private:
    void positionMoved(int position);
    int positionOf(double value) const;

    double m_min = 0, m_max = 1, m_value = 0;
    bool m_placing = false;
};
