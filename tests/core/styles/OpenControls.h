#pragma once
// Controls whose style option is protected, opened up so that a test can ask
// the style where their indicator and text go.
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>

namespace orvane::testing {

struct OpenCheckBox : QCheckBox {
    using QCheckBox::QCheckBox;
    using QCheckBox::initStyleOption;
};
struct OpenRadioButton : QRadioButton {
    using QRadioButton::QRadioButton;
    using QRadioButton::initStyleOption;
};
struct OpenGroupBox : QGroupBox {
    using QGroupBox::QGroupBox;
    using QGroupBox::initStyleOption;
};

} // namespace orvane::testing
