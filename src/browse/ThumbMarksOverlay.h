#pragma once
// The marks a person put on a picture (stars, pick or reject, colour label)
// drawn small over its thumbnail: a plate in the list's base colour along
// the bottom of the picture, with a pick flag or a reject sign, one star per
// star in the list's text colour and a dot in the label's colour. Plate and
// ink are the list's own colours, so the marks read on light and dark
// pictures and in every style. Nothing is drawn for an unmarked picture.
#include <QCoreApplication>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

struct ThumbMarks {
    qint8 rating = 0;    // -1 rejected, 0 unrated, 1..5 stars
    bool picked = false;
    QString label;       // the colour label ("Red"); empty: none

    bool empty() const { return rating == 0 && !picked && label.isEmpty(); }
    bool operator==(const ThumbMarks &) const = default;
};

class ThumbMarksOverlay {
    Q_DECLARE_TR_FUNCTIONS(ThumbMarksOverlay)
public:
    // What a screen reader and the details say: "4 stars, picked, Red label"
    // (empty for an unmarked picture).
    static QString describe(const ThumbMarks &marks);
    // Where the plate lies for a picture drawn at shown inside its place
    // (empty for an unmarked picture).
    static QRect area(const ThumbMarks &marks, const QRect &place, const QRect &shown);
    static void paint(QPainter &painter, const ThumbMarks &marks, const QRect &place, const QRect &shown,
                      const QPalette &palette);
    // The colour a label is drawn in.
    static QColor labelColour(const QString &label);
    // A colour label as people read it, in their language ("Red" is kept in
    // the files; a label of another program's own is shown as it is).
    static QString labelName(const QString &label);
};
