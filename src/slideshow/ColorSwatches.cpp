/*
 * Grid of preset colour buttons plus a "More..." button for the colour dialog; each pick stores
 * the colour and passes it to the picked callback if one is set.
 */
#include "slideshow/ColorSwatches.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QToolButton>

ColorSwatches::ColorSwatches(QWidget *parent) : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    static const QRgb colours[] = {0xFF000000, 0xFFFFFFFF, 0xFF808080, 0xFF8A2BE2, 0xFF2E8B57, 0xFF1E90FF,
                                   0xFFDC143C, 0xFFFFD700, 0xFFFF8C00, 0xFF00CED1, 0xFF8B4513, 0xFFFF69B4};
    int i = 0;
    // Buttons are laid out six per row, so the twelve presets fill rows 0 and 1.
    for (QRgb c : colours) {
        auto *b = new QToolButton(this);
        const QColor colour = QColor::fromRgba(c);
        b->setObjectName(QStringLiteral("Swatch%1").arg(i));
        b->setAccessibleName(colour.name());
        b->setToolTip(colour.name());
        b->setFixedSize(20, 20);
        b->setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid #808080; }")
                             .arg(colour.name()));
        connect(b, &QToolButton::clicked, this, [this, colour] { pick(colour); });
        grid->addWidget(b, i / 6, i % 6);
        ++i;
    }
    auto *more = new QToolButton(this);
    more->setObjectName("SwatchMore");
    more->setText(tr("More..."));
    more->setAccessibleName(tr("More colours"));
    connect(more, &QToolButton::clicked, this, [this] {
        // The dialog opens at the last picked colour; an invalid result, which is what Cancel
        // returns, changes nothing.
        const QColor c = QColorDialog::getColor(m_colour, this, tr("Colour"));
        if (c.isValid())
            pick(c);
    });
    // Spans all six columns of the row below the presets.
    grid->addWidget(more, 2, 0, 1, 6);
}

void ColorSwatches::pick(const QColor &c)
{
    m_colour = c;
    // The colour is stored even when no callback is set, so colour() always returns the last pick.
    if (picked)
        picked(c);
}
