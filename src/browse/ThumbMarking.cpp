/*
 * Turns keys and menu choices into `MarksChange`s for the chosen thumbnails, and writes them
 * through `CatalogModel::setMarks`. Each write pushes a `Step` onto a bounded undo list. The
 * write's callback, which may run after `undo` is asked, fills the step with the written files and
 * their previous marks. `restore` gives the previous marks back in groups of equal marks.
 * Separately, row insertion, catalogue signals and `marksChanged` make
 * `refreshRows`/`refreshFiles` read records and push shown marks into the list model. `rowOf` uses
 * a path-to-row hash that insertion or reset invalidates. Bitmap rows are skipped throughout.
 */
#include "browse/ThumbMarking.h"

#include "browse/ThumbListModel.h"
#include "browse/ThumbListView.h"
#include "browse/ThumbMarksOverlay.h"
#include "models/CatalogModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <map>

using orvane::catalog::Marks;
using orvane::catalog::MarksChange;
using orvane::catalog::MarkResult;

namespace {

// Beyond 50 steps the oldest is dropped in `mark`.
constexpr int kUndoSteps = 50;
// At most this many files are named in a message; the rest are counted.
constexpr int kNamedFiles = 10;

// Absolute, cleaned path, so the same file named two ways maps to one hash key.
QString key(const QString &file) { return QDir::cleanPath(QFileInfo(file).absoluteFilePath()); }

ThumbMarks shownMarks(const Marks &m)
{
    ThumbMarks t;
    // Out-of-range ratings are clamped to -1..5 to fit the `qint8`: 7 shows as 5, -3 as -1.
    t.rating = qint8(std::clamp(m.rating, -1, 5));
    t.picked = m.picked;
    t.label = m.label;
    return t;
}

QString starsText(int n)
{
    return n == 0   ? QCoreApplication::translate("ThumbMarking", "No stars")
           : n == 1 ? QCoreApplication::translate("ThumbMarking", "1 star")
                    : QCoreApplication::translate("ThumbMarking", "%1 stars").arg(n);
}

// What a change does, in a few words.
QString whatOf(const MarksChange &c)
{
    // The first field set decides the words. A negative rating (reject) is tested before stars; a
    // change setting none falls to "Marks changed".
    if (c.rating && *c.rating < 0)
        return QCoreApplication::translate("ThumbMarking", "Rejected");
    if (c.rating)
        return starsText(*c.rating);
    if (c.picked)
        return *c.picked ? QCoreApplication::translate("ThumbMarking", "Picked")
                         : QCoreApplication::translate("ThumbMarking", "Pick removed");
    if (c.unmark)
        return QCoreApplication::translate("ThumbMarking", "Unmarked");
    if (c.label)
        return c.label->isEmpty() ? QCoreApplication::translate("ThumbMarking", "Label removed")
                                  : QCoreApplication::translate("ThumbMarking", "%1 label", "a colour label: Red label")
                                        .arg(ThumbMarksOverlay::labelName(*c.label));
    return QCoreApplication::translate("ThumbMarking", "Marks changed");
}

QString picturesText(qsizetype n)
{
    return n == 1 ? QCoreApplication::translate("ThumbMarking", "1 picture")
                  : QCoreApplication::translate("ThumbMarking", "%1 pictures").arg(n);
}

} // namespace

ThumbMarking::ThumbMarking(ThumbListView *list, orvane::models::CatalogModel &catalog, QObject *parent)
    : QObject(parent), m_list(list), m_catalog(catalog)
{
    ThumbListModel *model = m_list->thumbs();
    // An insertion shifts later rows, so the path-to-row hash is invalidated and only the new
    // rows' marks are read.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
        m_rowsKnown = false;
        refreshRows(first, last);
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        m_rowsKnown = false;
        m_rows.clear();
    });
    // A marks write names its files; only those still listed are read again.
    connect(&m_catalog, &orvane::models::CatalogModel::marksChanged, this, &ThumbMarking::refreshFiles);
    // Rows read again by an index (another program's marks), the
    // catalogue opened, or an index ended (marks set by another copy of
    // the program or orvane-tool into the same catalogue).
    connect(&m_catalog, &orvane::models::CatalogModel::catalogueChanged, this, &ThumbMarking::refresh);
    connect(&m_catalog, &orvane::models::CatalogModel::indexFinished, this, &ThumbMarking::refresh);
    connect(&m_catalog, &orvane::models::CatalogModel::opened, this, &ThumbMarking::refresh);
    buildMenu();
}

std::optional<MarksChange> ThumbMarking::changeForKey(int k, Qt::KeyboardModifiers modifiers)
{
    // Ctrl, Alt and Meta combinations are not marks, so Ctrl+Z and similar reach `keyPressed`'s
    // undo test or the caller.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    MarksChange c;
    if (k >= Qt::Key_0 && k <= Qt::Key_5) {
        c.rating = k - Qt::Key_0;
    } else if (k >= Qt::Key_6 && k <= Qt::Key_9) {
        // Keys 6 to 9 pick labels 0 to 3: Key_8 gives label 2. `value()` yields an empty string
        // past the list's end, which is the same value that removes a label.
        c.label = orvane::catalog::colourLabels().value(k - Qt::Key_6);
    } else if (k == Qt::Key_P) {
        c.picked = true;
    } else if (k == Qt::Key_X) {
        c.rating = orvane::catalog::kRejected;
    } else if (k == Qt::Key_U) {
        c.unmark = true;
    } else {
        return std::nullopt;
    }
    return c;
}

bool ThumbMarking::keyPressed(QKeyEvent *event)
{
    // Undo is tested before the mark keys. The keypad modifier is masked so keypad digits rate
    // like the top row.
    if (event->matches(QKeySequence::Undo)) {
        undo();
        return true;
    }
    const auto change = changeForKey(event->key(), event->modifiers() & ~Qt::KeypadModifier);
    if (!change)
        return false;
    markChosen(*change);
    return true;
}

// Selected rows, or the current row when nothing is selected. They are sorted and deduplicated so
// each file appears once in row order, and bitmaps have no file.
QStringList ThumbMarking::chosenFiles() const
{
    const ThumbListModel *model = m_list->thumbs();
    QList<int> rows;
    if (QItemSelectionModel *selection = m_list->selectionModel()) {
        for (const QModelIndex &index : selection->selectedIndexes())
            rows << index.row();
        if (rows.isEmpty() && selection->currentIndex().isValid())
            rows << selection->currentIndex().row();
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QStringList files;
    for (int row : rows)
        if (!model->isBitmap(row))
            files << m_list->tag(row);
    return files;
}

void ThumbMarking::markChosen(const MarksChange &change) { mark(chosenFiles(), change); }

void ThumbMarking::mark(const QStringList &files, const MarksChange &change)
{
    // No files, or a change that sets nothing, records no step.
    if (files.isEmpty() || change.empty())
        return;
    // The step is listed before the write ends so `undo` can find it at once. The callback holds
    // its own `shared_ptr`, so the step outlives removal by the cap or by `undo`.
    auto step = std::make_shared<Step>();
    m_steps << step;
    if (m_steps.size() > kUndoSteps)
        m_steps.removeFirst();
    emit undoChanged(true);
    const QString what = whatOf(change);
    m_catalog.setMarks(files, change, [this, step, what](const MarkResult &r) {
        step->files = r.written;
        step->previous = r.previous;
        step->written = true;
        report(r, what);
        // `undo` already took this step from the list while the write was pending; the restore
        // happens now that previous marks are known.
        if (step->undoAsked) {
            restore(*step);
        } else if (step->files.isEmpty()) {
            // Nothing changed (the files had these marks): no step to undo.
            m_steps.removeOne(step);
            emit undoChanged(canUndo());
        }
    });
}

void ThumbMarking::undo()
{
    if (m_steps.isEmpty())
        return;
    // The step leaves the list whether or not it is written yet.
    const std::shared_ptr<Step> step = m_steps.takeLast();
    emit undoChanged(canUndo());
    if (!step->written) {
        // Written soon (the marks worker runs in order): undone then.
        step->undoAsked = true;
        return;
    }
    restore(*step);
}

void ThumbMarking::restore(const Step &step)
{
    // The files that had the same marks are given them back in one change.
    std::map<std::tuple<int, bool, QString>, QStringList> groups;
    // `files[i]` pairs with `previous[i]`; the loop stops at the shorter list.
    for (int i = 0; i < step.files.size() && i < step.previous.size(); ++i) {
        const Marks &m = step.previous[i];
        // Files with equal (rating, picked, label) share one `setMarks` call. Two files at 3 stars
        // and one rejected give two calls. Restoring goes straight to the catalogue, so it adds no
        // undo step.
        groups[{m.rating, m.picked, m.label}] << step.files[i];
    }
    for (const auto &[marks, files] : groups) {
        MarksChange back;
        back.rating = std::get<0>(marks);
        back.picked = std::get<1>(marks);
        back.label = std::get<2>(marks);
        m_catalog.setMarks(files, back, [this](const MarkResult &r) { report(r, tr("Marks restored")); });
    }
}

void ThumbMarking::report(const MarkResult &r, const QString &what)
{
    if (!r.failed.isEmpty()) {
        // Failures are reported even when other files were written. 13 failures name the first 10
        // and add "… and 3 more."
        QStringList named = r.failed.mid(0, kNamedFiles);
        QString text = tr("The marks could not be written into %1, nor into a sidecar file beside it:\n\n%2")
                           .arg(picturesText(r.failed.size()), named.join(u'\n'));
        if (r.failed.size() > kNamedFiles)
            text += u'\n' + tr("… and %1 more.").arg(r.failed.size() - kNamedFiles);
        emit failed(text);
    }
    if (r.written.isEmpty())
        return;
    QString message = tr("%1: %2", "what was done: on how many pictures").arg(what, picturesText(r.written.size()));
    // "all" when every written file went to a sidecar, otherwise their count.
    if (!r.sidecars.isEmpty())
        message = tr("%1 (%2 in sidecar files: the pictures cannot be written)")
                      .arg(message, r.sidecars.size() == r.written.size() ? tr("all", "all of the pictures")
                                                                           : QString::number(r.sidecars.size()));
    emit done(message);
}

// ---------------------------------------------------------------- reading the marks

int ThumbMarking::rowOf(const QString &file)
{
    // Rebuilt from every non-bitmap row after invalidation. When two rows share a path, the later
    // row wins. The argument must already be a `key()`; unknown paths give -1.
    if (!m_rowsKnown) {
        m_rows.clear();
        const ThumbListModel *model = m_list->thumbs();
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->isBitmap(row))
                m_rows.insert(key(m_list->tag(row)), row);
        m_rowsKnown = true;
    }
    return m_rows.value(file, -1);
}

void ThumbMarking::refreshRows(int first, int last)
{
    ThumbListModel *model = m_list->thumbs();
    QStringList files;
    QList<int> rows;
    // The bound on `rowCount` guards a range longer than the model holds.
    for (int row = first; row <= last && row < model->rowCount(); ++row) {
        if (model->isBitmap(row))
            continue;
        files << key(m_list->tag(row));
        rows << row;
    }
    if (files.isEmpty())
        return;
    QHash<QString, ThumbMarks> found;
    for (const orvane::catalog::Record &r : m_catalog.records(files))
        found.insert(r.facts.path, shownMarks(r.facts.marks));
    for (int i = 0; i < rows.size(); ++i)
        model->setPictureMarks(rows[i], found.value(files[i]));
}

void ThumbMarking::refreshFiles(const QStringList &files)
{
    ThumbListModel *model = m_list->thumbs();
    QStringList listed;
    // Only files that have a row are read from the catalogue.
    for (const QString &f : files)
        if (rowOf(key(f)) >= 0)
            listed << key(f);
    if (listed.isEmpty())
        return;
    QHash<QString, ThumbMarks> found;
    for (const orvane::catalog::Record &r : m_catalog.records(listed))
        found.insert(r.facts.path, shownMarks(r.facts.marks));
    for (const QString &f : listed)
        model->setPictureMarks(rowOf(f), found.value(f));
}

void ThumbMarking::refresh()
{
    // Reads the marks of every row again, as after a catalogue change.
    const int rows = m_list->thumbs()->rowCount();
    if (rows > 0)
        refreshRows(0, rows - 1);
}

// ---------------------------------------------------------------- the menu

void ThumbMarking::buildMenu()
{
    // Parented to the list, so the list owns the menu.
    m_menu = new QMenu(m_list);
    m_menu->setObjectName(QStringLiteral("ThumbMarksMenu"));
    m_menu->setAccessibleName(tr("Marks"));
    m_menu->setToolTipsVisible(true);
    const auto add = [this](QMenu *menu, const QString &name, const QString &text, const QString &keyText,
                            const MarksChange &change) {
        // The key after the tab only shows in the menu's shortcut column. The keys themselves work
        // through `keyPressed`.
        QAction *a = menu->addAction(keyText.isEmpty() ? text : text + u'\t' + keyText);
        a->setObjectName(name);
        a->setToolTip(tr("%1 on the chosen pictures", "a mark: 4 stars on the chosen pictures").arg(text));
        // Each action keeps its own copy of the change and applies it to whatever is chosen when
        // triggered.
        connect(a, &QAction::triggered, this, [this, change] { markChosen(change); });
        m_markActions << a;
        return a;
    };
    QMenu *rating = m_menu->addMenu(tr("Rating"));
    rating->setObjectName(QStringLiteral("ThumbRatingMenu"));
    for (int n = 0; n <= 5; ++n) {
        MarksChange c;
        c.rating = n;
        add(rating, QStringLiteral("MarkRating%1").arg(n), starsText(n), QString::number(n), c);
    }
    QMenu *label = m_menu->addMenu(tr("Label", "a colour label"));
    label->setObjectName(QStringLiteral("ThumbLabelMenu"));
    const QStringList labels = orvane::catalog::colourLabels();
    for (int i = 0; i < labels.size(); ++i) {
        MarksChange c;
        c.label = labels[i];
        // Only the first four labels show a key, 6 to 9, matching `changeForKey`.
        QAction *a = add(label, QStringLiteral("MarkLabel") + labels[i], ThumbMarksOverlay::labelName(labels[i]),
                         i < 4 ? QString::number(6 + i) : QString(), c);
        QPixmap dot(12, 12);
        dot.fill(ThumbMarksOverlay::labelColour(labels[i]));
        a->setIcon(QIcon(dot));
    }
    MarksChange none;
    // An engaged but empty label removes the label. A disengaged one leaves labels alone.
    none.label = QString();
    add(label, QStringLiteral("MarkLabelNone"), tr("No label"), QString(), none);
    m_menu->addSeparator();
    MarksChange pick, reject, unmark;
    pick.picked = true;
    reject.rating = orvane::catalog::kRejected;
    unmark.unmark = true;
    add(m_menu, QStringLiteral("MarkPick"), tr("Pick", "verb: mark as picked"), QStringLiteral("P"), pick);
    add(m_menu, QStringLiteral("MarkReject"), tr("Reject", "verb: mark as rejected"), QStringLiteral("X"), reject);
    add(m_menu, QStringLiteral("MarkUnmark"), tr("Unmark"), QStringLiteral("U"), unmark);
    m_menu->addSeparator();
    m_undoAction = m_menu->addAction(tr("Undo marks") + QStringLiteral("\tCtrl+Z"));
    m_undoAction->setObjectName(QStringLiteral("MarkUndo"));
    m_undoAction->setToolTip(tr("Give the pictures of the last change the marks they had before"));
    connect(m_undoAction, &QAction::triggered, this, &ThumbMarking::undo);
    // Enabled states are set again each time the menu opens, from the selection at that moment.
    connect(m_menu, &QMenu::aboutToShow, this, &ThumbMarking::updateMenu);
    updateMenu();
}

void ThumbMarking::updateMenu()
{
    // Mark actions need at least one chosen non-bitmap picture.
    const bool chosen = !chosenFiles().isEmpty();
    for (QAction *a : std::as_const(m_markActions))
        a->setEnabled(chosen);
    m_undoAction->setEnabled(canUndo());
}
