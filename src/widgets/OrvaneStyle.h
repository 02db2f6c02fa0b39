#pragma once
// The program's widget style: the desktop's own, except that check box and
// radio button indicators (also those of checkable group boxes and list
// items) are drawn here. The desktop's style outlines them with a shade of
// the window colour, which all but vanishes on the dark and coloured style
// sheets; here the outline is the shade between the window colour and the
// text colour nearest the window that still stands out from it by 3:1, and
// the mark inside is the text colour. The style sheet's colours arrive
// through the palette, so every style sheet, and a user's own, gets
// indicators that can be seen.
//
// The toolbar's overflow button gets its chevron drawn here too, in the
// button's text colour, so it shows on every style sheet, and without
// reading Qt's picture file, which would make Qt load every image-format
// plugin while the first window is being built.
#include <QProxyStyle>

class OrvaneStyle : public QProxyStyle {
public:
    OrvaneStyle(); // over the desktop's default style

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    // Names the toolbars' overflow buttons for screen readers and tooltips.
    using QProxyStyle::polish;
    void polish(QWidget *widget) override;
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};
