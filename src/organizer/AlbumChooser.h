#pragma once
// A small window that asks for one photo album from a list: "Move to
// Album..." and "Copy to Album..." on the Organize tab, and "Use Album..." on
// the Slide Show and Batch tabs. The albums are a list the keyboard and a
// screen reader can walk; a double click or Enter chooses as OK does.
#include <QDialog>
#include <QStringList>

class QLabel;
class TOrvane1;
namespace orvane::models {
class AlbumsModel;
}
class QListWidget;
class QPushButton;

class AlbumChooser : public QDialog {
    Q_OBJECT
public:
    // prompt: what the choice is for; current: the album chosen at first
    // (the first one when it is not offered).
    AlbumChooser(const QString &title, const QString &prompt, const QStringList &albums, const QString &current,
                 QWidget *parent = nullptr);

    // The album chosen; empty when none is.
    QString chosen() const;

    // Shows the window modally (through the program's dialogs) and returns
    // the album chosen with OK, or an empty text when the user cancelled or
    // there is no album to choose.
    static QString choose(QWidget *parent, const QString &title, const QString &prompt, const QStringList &albums,
                          const QString &current = QString());

    // An album as the source of a slide show or a batch run: the album the
    // user chooses (the current one offered first) and its pictures' files
    // in the album's order, those not on disk left out and counted.
    struct Files {
        QString album; // empty: cancelled, or there is no album
        QStringList present;
        int missing = 0;
        // "; 2 files of the album are not on disk and were skipped" (empty when none is).
        QString missingText() const;
    };
    static Files chooseAlbumFiles(TOrvane1 &window, orvane::models::AlbumsModel &store, const QString &title,
                                  const QString &prompt);

    QLabel *PromptLabel = nullptr;
    QListWidget *AlbumList = nullptr;
    QPushButton *OkBtn = nullptr, *CancelBtn = nullptr;
};
