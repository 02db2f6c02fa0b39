/*
 * Merges a group of copies of a picture into one kept file. mergedMarks works out which marks the
 * keeper lacks, and keepOne writes them into the keeper, moves each other copy to the trash, then
 * points albums and shows at the keeper. The order matters: a failed mark write returns before any
 * file is trashed, and the list and catalogue updates run after the trash loop, using only the
 * paths that actually moved.
 */
#include "models/KeepOne.h"

#include "models/AlbumsModel.h"
#include "models/CatalogModel.h"
#include "models/ShowsModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace orvane::models {

catalog::MarksChange mergedMarks(const catalog::Marks &keeper, const QList<catalog::Marks> &others)
{
    catalog::MarksChange change;
    // A rating is taken only when the keeper has none (0): keeper 0 with others 3 and 5 gives 5,
    // while a keeper at 2 stays at 2.
    int best = keeper.rating;
    for (const catalog::Marks &m : others)
        best = std::max(best, m.rating);
    if (keeper.rating == 0 && best > 0)
        change.rating = best;
    if (keeper.label.isEmpty())
        for (const catalog::Marks &m : others)
            if (!m.label.isEmpty()) {
                change.label = m.label;
                break;
            }
    // A rejected keeper is never given a pick.
    if (!keeper.picked && keeper.rating != catalog::kRejected)
        for (const catalog::Marks &m : others)
            if (m.picked) {
                change.picked = true;
                break;
            }
    QStringList keywords = keeper.keywords;
    for (const catalog::Marks &m : others)
        keywords += m.keywords;
    keywords = catalog::tidyKeywords(keywords);
    // The joined list is written only when its tidied count differs from the keeper's own tidied
    // count: keeper {a, b} with another {b, c} gives 3 against 2, so {a, b, c} is written.
    if (keywords.size() != catalog::tidyKeywords(keeper.keywords).size())
        change.keywords = keywords;
    if (keeper.caption.trimmed().isEmpty())
        for (const catalog::Marks &m : others)
            if (!m.caption.trimmed().isEmpty()) {
                change.caption = m.caption;
                break;
            }
    return change;
}

KeepOneResult keepOne(const QString &keeperGiven, const QStringList &othersGiven, CatalogModel *catalog,
                      AlbumsModel *albums, ShowsModel *shows)
{
    KeepOneResult r;
    // Paths are made absolute and clean so that the keeper, or a duplicate given among the others,
    // is dropped from the others below.
    const QString keeper = QDir::cleanPath(QFileInfo(keeperGiven).absoluteFilePath());
    r.keeper = keeper;
    QStringList others;
    for (const QString &o : othersGiven) {
        const QString p = QDir::cleanPath(QFileInfo(o).absoluteFilePath());
        if (p != keeper && !others.contains(p))
            others << p;
    }
    if (!QFileInfo(keeper).isFile()) {
        r.marksWritten = false;
        r.marksError = QCoreApplication::translate("KeepOne", "%1 is gone; nothing was moved to the trash")
                           .arg(QDir::toNativeSeparators(keeper));
        return r;
    }

    // 1. The keeper takes what the others carry, before any of them goes.
    QList<catalog::Marks> marks;
    for (const QString &o : others)
        marks << catalog::readMarks(o);
    const catalog::MarksChange change = mergedMarks(catalog::readMarks(keeper), marks);
    if (!change.empty()) {
        if (catalog) {
            // Written now rather than queued, so the merged marks are in the keeper's file before
            // any copy leaves.
            const catalog::MarkResult written = catalog->setMarksNow({keeper}, change);
            if (!written.failed.isEmpty()) {
                r.marksWritten = false;
                r.marksError = written.failed.join(u'\n');
            }
        } else {
            QString why;
            if (!catalog::writeMarks(keeper, change.applyTo(catalog::readMarks(keeper)), nullptr, &why)) {
                r.marksWritten = false;
                r.marksError = keeper + QStringLiteral(": ") + why;
            }
        }
        // Stop before trashing, so no copy goes while its marks exist nowhere else.
        if (!r.marksWritten)
            return r;
    }

    // 2. The others to the trash, one by one; one that cannot go stays.
    QHash<QString, QString> replacements;
    for (const QString &o : others) {
        const QFileInfo info(o);
        if (!info.isFile()) {
            r.notTrashed << QCoreApplication::translate("KeepOne", "%1: the file is gone").arg(QDir::toNativeSeparators(o));
            continue;
        }
        // The size is read before the move, while the file is still at this path.
        const qint64 size = info.size();
        QFile file(o);
        if (!file.moveToTrash()) {
            r.notTrashed << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(o), file.errorString());
            continue;
        }
        r.trashed << o;
        r.trashNames << file.fileName(); // its name in the trash
        r.bytesFreed += size;
        // Only trashed files are mapped to the keeper; copies left in place keep their album and
        // show entries.
        replacements.insert(o, keeper);
        // Its sidecar holds nothing the keeper has not taken: it goes along.
        const QString sidecar = catalog::sidecarPath(o);
        if (QFileInfo(sidecar).isFile())
            QFile(sidecar).moveToTrash();
    }

    // 3. The lists follow the keeper; the catalogue forgets the trashed files.
    if (albums)
        r.entriesChanged += albums->replacePaths(replacements);
    if (shows)
        r.entriesChanged += shows->replacePaths(replacements);
    // Only the trashed paths are passed on, so rows for copies that stayed are untouched.
    if (catalog)
        catalog->filesChanged(r.trashed);
    return r;
}

} // namespace orvane::models
