#pragma once
// What every sub-tab of the Edit tab shares: the area it belongs to (the
// picture slots Image1, Image2, Image3, Image6 and the other sub-tabs), the
// main window (status bar, shared state), and the small pieces several
// sub-tabs build with: lamp indicators with their on/off buttons, captions,
// and painting on a picture taken out of its control.
#include <QCoreApplication>
#include <QObject>
#include <QString>

class EditArea;
class QHBoxLayout;
class QImage;
class QLabel;
class QPainter;
class QToolButton;
class QWidget;
class TImage;
class TOrvane1;

class EditPanel : public QObject {
public:
    EditPanel(EditArea &area, TOrvane1 &window);

protected:
    // Shows a lamp indicator switched on or off.
    void showLamp(TImage *indicator, bool on);

    EditArea &A;
    TOrvane1 &W;
};

namespace orvane::edit {

// A lamp indicator with its on/off button; both take the click. A button
// without a caption carries the lamp inside it, a captioned one beside it.
// what names the mode for a person: the name of a button without a caption,
// and of the lamp with its state ("Draw on Photo: off").
QHBoxLayout *lampRow(QWidget *parent, TImage *&indicator, const char *indicatorName, QToolButton *&button,
                     const char *buttonName, const QString &caption, const QString &what, const QString &hint);
// Shows a lamp switched on or off (the pictures from the Bmps folder).
void showLamp(EditArea &area, TOrvane1 &w, TImage *indicator, bool on);
// A caption that a screen reader reads as it shows.
QLabel *label(QWidget *parent, const QString &text);
// Takes the picture out of a picture control (quietly: it is put back or
// replaced at once), so that the control no longer shares it.
QImage takePicture(TImage *image);
// An opened scene on a picture: antialiased, opacity 1, no brush until a fill.
void beginScene(QPainter &painter, QImage &picture);

} // namespace orvane::edit
