#pragma once
// Marks on the thumbnail list: the stars, pick or reject and colour label of
// the listed pictures, read from the photo catalogue (one query for the rows
// that came, again when the catalogue says marks or rows changed), and
// changes of them on the chosen pictures — by key (0-5 stars, P pick,
// X reject, U unmark, 6-9 colour labels as in Lightroom), by the list's
// context menu, with Undo of each step. Marks are written into the files
// (or their sidecars) on the catalogue's marks worker; the list follows
// when the catalogue says they were written.
#include "engines/catalog/Catalog.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QAction;
class QKeyEvent;
class QMenu;
class ThumbListView;
namespace orvane::models {
class CatalogModel;
}

class ThumbMarking : public QObject {
    Q_OBJECT
public:
    ThumbMarking(ThumbListView *list, orvane::models::CatalogModel &catalog, QObject *parent = nullptr);

    // The change a key gives (none for other keys or with Ctrl or Alt held).
    static std::optional<orvane::catalog::MarksChange> changeForKey(int key, Qt::KeyboardModifiers modifiers);
    // A key pressed on the list: marks the chosen pictures, or Undo
    // (Ctrl+Z). True when the key was taken.
    bool keyPressed(QKeyEvent *event);

    // The chosen pictures' files, in list order (the current one when
    // none is chosen; thumbnails without a file are left out).
    QStringList chosenFiles() const;
    // Writes the change into the chosen files; one Undo step.
    void markChosen(const orvane::catalog::MarksChange &change);
    void mark(const QStringList &files, const orvane::catalog::MarksChange &change);
    // Gives the files of the last step the marks they had before it.
    void undo();
    bool canUndo() const { return !m_steps.isEmpty(); }

    // The menu of marks (Rating, Label, Pick, Reject, Unmark, Undo marks);
    // its entries act on the chosen pictures.
    QMenu *menu() const { return m_menu; }

    // Reads every row's marks from the catalogue again.
    void refresh();

signals:
    // Whether an Undo step is there now.
    void undoChanged(bool canUndo);
    // What was done, for the status bar ("4 stars on 3 pictures").
    void done(const QString &message);
    // Marks could not be written: a message naming the files.
    void failed(const QString &message);

private:
    struct Step {
        QStringList files;                       // written, with the marks they had
        QList<orvane::catalog::Marks> previous;
        bool written = false;                    // the change has been written
        bool undoAsked = false;                  // Undo came before it was
    };
    void buildMenu();
    void updateMenu();
    void refreshRows(int first, int last);
    void refreshFiles(const QStringList &files);
    void restore(const Step &step);
    void report(const orvane::catalog::MarkResult &result, const QString &what);
    int rowOf(const QString &file);

    ThumbListView *m_list;
    orvane::models::CatalogModel &m_catalog;
    QMenu *m_menu = nullptr;
    QAction *m_undoAction = nullptr;
    QList<QAction *> m_markActions;
    QList<std::shared_ptr<Step>> m_steps; // oldest first
    QHash<QString, int> m_rows;           // a listed file's row (built when asked)
    bool m_rowsKnown = false;
};
