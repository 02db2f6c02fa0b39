/*
 * Gives the Edit sub-tabs a common base and a few shared helpers. EditPanel parents itself to the
 * EditArea and keeps references to the area and to the main window for its subclasses. Lamp rows
 * pair a QToolButton with a small TImage, and showLamp swaps the cached on/off picture into that
 * TImage and refreshes the accessible name stored with it. takePicture and beginScene prepare a
 * picture to be painted on outside its control.
 */
#include "edit/EditPanel.h"

#include "core/PictureFiles.h"
#include "core/TOrvane1.h"
#include "edit/EditArea.h"
#include "widgets/Controls.h"
#include "widgets/ImageControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>

// Parenting to the area ties the panel's lifetime to it, and the stored references must outlive
// the panel.
EditPanel::EditPanel(EditArea &area, TOrvane1 &window) : QObject(&area), A(area), W(window) {}

void EditPanel::showLamp(TImage *indicator, bool on) { orvane::edit::showLamp(A, W, indicator, on); }

namespace orvane::edit {

namespace {

// The lamp pictures of the on/off indicators, from the Bmps folder.
const QImage &lampPicture(EditArea &area, TOrvane1 &w, bool on)
{
    // Slot 0 caches the off picture and slot 1 the on picture, and each is loaded only the first
    // time it is needed.
    QImage &slot = area.ImageList1[on ? 1 : 0];
    if (slot.isNull()) {
        // If loading fails, the slot stays null and the load is tried again on the next call.
        try {
            slot = orvane::LoadPictureFile(w.BMP_PATH + (on ? "BulbOn" : "BulbOff") + w.BMPFILE_EXT);
        } catch (const std::exception &) {
            // A missing lamp picture leaves the indicator blank; the state is what counts.
        }
    }
    return slot;
}

} // namespace

void showLamp(EditArea &area, TOrvane1 &w, TImage *indicator, bool on)
{
    if (!indicator)
        return;
    indicator->setBitmap(lampPicture(area, w, on));
    // The property records the state so it can be read back without comparing pictures.
    indicator->setProperty("lampOn", on);
    // A screen reader hears the state the lamp shows.
    const QString what = indicator->property("lampName").toString();
    // Lamps built without a lampName keep whatever accessible name they already have.
    if (!what.isEmpty())
        indicator->setAccessibleName(on ? QCoreApplication::translate("EditPanel", "%1: on", "a lamp switched on").arg(what)
                                          : QCoreApplication::translate("EditPanel", "%1: off", "a lamp switched off").arg(what));
    indicator->update();
}

QHBoxLayout *lampRow(QWidget *parent, TImage *&indicator, const char *indicatorName, QToolButton *&button,
                     const char *buttonName, const QString &caption, const QString &what, const QString &hint)
{
    button = makeControl<QToolButton>(parent, buttonName, caption.isEmpty() ? what : caption, hint);
    auto *row = new QHBoxLayout;
    if (caption.isEmpty()) {
        // The 38-pixel button less 4-pixel margins on each side leaves 30 pixels, which holds the
        // 28-pixel lamp set below.
        button->setFixedSize(38, 38);
        indicator = makeControl<TImage>(button, indicatorName, QCoreApplication::translate("EditPanel", "%1: off", "a lamp switched off").arg(what), hint);
        auto *inside = new QHBoxLayout(button);
        inside->setContentsMargins(4, 4, 4, 4);
        inside->addWidget(indicator);
    } else {
        button->setText(caption);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        indicator = makeControl<TImage>(parent, indicatorName, QCoreApplication::translate("EditPanel", "%1: off", "a lamp switched off").arg(what), hint);
        row->addWidget(indicator);
    }
    // Both layouts share the fixed size and the Fit mode, so either lamp picture is scaled into
    // 28x28.
    indicator->setFixedSize(28, 28);
    indicator->setWrapMode(TImage::WrapMode::Fit);
    indicator->setProperty("lampOn", false);
    // showLamp reads this name back to announce the lamp's on or off state.
    indicator->setProperty("lampName", what);
    row->addWidget(button);
    row->addStretch(1);
    return row;
}

QLabel *label(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setAccessibleName(text);
    return l;
}

QImage takePicture(TImage *image)
{
    QImage picture = image->Bitmap();
    // Blocking signals keeps listeners, such as grips relocating on bitmapChanged, from reacting
    // to the brief empty picture.
    const QSignalBlocker quiet(image);
    image->setBitmap(QImage());
    return picture;
}

void beginScene(QPainter &painter, QImage &picture)
{
    // The caller owns the open painter and must end it before the picture is put back into a
    // control.
    painter.begin(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setOpacity(1.0);
    painter.setBrush(Qt::NoBrush);
}

} // namespace orvane::edit
