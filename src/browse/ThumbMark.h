#pragma once
// The mark on a thumbnail whose file cannot be read: a drawn "broken picture"
// filling the picture's place when nothing of it could be read, or a small
// warning badge in its corner when only a part could be read (the part is
// shown beneath). Drawn in the text colour of the list on a plate of the
// list's base colour, so it reads as well as the list's own text in every
// style. The thumbnail list's delegate paints it over the picture's place.
#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPainter;

class ThumbMark {
    Q_DECLARE_TR_FUNCTIONS(ThumbMark)
public:
    enum class Kind {
        Unreadable, // nothing of the picture could be read
        Damaged,    // only a part could be read
    };

    // The text a person is told about such a thumbnail: reason is the
    // codec's explanation (may be empty).
    static QString describe(Kind kind, const QString &reason);
    // What a screen reader calls the mark.
    static QString name(Kind kind);

    // Where the mark lies over a picture's place: all of it, or its
    // lower right corner.
    static QRect area(Kind kind, const QRect &picture);
    // Paints the mark over a picture's place.
    static void paint(QPainter &painter, Kind kind, const QRect &picture, const QPalette &palette, const QFont &font);
};
