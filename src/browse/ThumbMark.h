#pragma once
// The mark on a thumbnail whose file cannot be read: a drawn "broken picture"
// filling the picture's place when nothing of it could be read, or a small
// warning badge in its corner when only a part could be read (the part is
// shown beneath). Drawn in the text colour of the style in force on a plate
// of the style's window colour, so it reads as well as the style's text in
// every style; mouse clicks go through to the picture below.
#include <QWidget>

class ThumbMark : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        Unreadable, // nothing of the picture could be read
        Damaged,    // only a part could be read
    };

    // Placed over picture (a child of it, which keeps its size), covering it
    // or in its corner.
    ThumbMark(Kind kind, QWidget *picture);

    Kind kind() const { return m_kind; }

    // The text a person is told about such a thumbnail: reason is the
    // codec's explanation (may be empty).
    static QString describe(Kind kind, const QString &reason);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void place();

    Kind m_kind;
};
