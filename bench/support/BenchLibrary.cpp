/*
 * Builds the catalogue benchmarks' inputs: an in-memory list of picture records drawn from a
 * fixed-seed generator and small word tables, and the time a query takes in the separate sqlite3
 * command-line program. madeUpLibrary only fills FileFacts values and touches no disk. sqliteCliMs
 * starts a child process, feeds it a script on standard input and reads the timings back from its
 * output.
 */
#include "support/BenchLibrary.h"

#include <QDateTime>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace orvane::bench {

using catalog::FileFacts;

// Every value comes from one generator with a fixed seed, drawn in a fixed order, so adding,
// removing or reordering any draw changes every record after it.
QList<FileFacts> madeUpLibrary(const QString &folder)
{
    static const char *places[] = {"Places/France/Paris", "Places/France/Lyon",   "Places/Italy/Rome",
                                   "Places/Italy/Venice", "Places/Spain/Madrid", "Places/Norway/Bergen",
                                   "Places/Japan/Kyoto",  "Places/USA/Boston"};
    static const char *subjects[] = {"People/Family/Anna", "People/Family/Ben", "People/Friends", "Animals/Birds",
                                     "Animals/Dogs",       "Food",              "Sunset",         "Architecture"};
    static const char *cameras[][2] = {{"Canon", "Canon EOS R5"}, {"NIKON CORPORATION", "NIKON Z 6"},
                                       {"SONY", "ILCE-7M3"},      {"FUJIFILM", "X-T4"},
                                       {"Apple", "iPhone 13"},    {"samsung", "SM-G991B"},
                                       {"OLYMPUS", "E-M1"},       {"Panasonic", "DC-G9"},
                                       {"Google", "Pixel 7"},     {"Canon", "Canon EOS 5D Mark IV"}};
    static const char *words[] = {"evening", "walk", "harbour", "market", "birthday", "garden", "snow", "beach",
                                  "museum",  "train", "bridge", "river",  "mountain", "cafe",   "street", "night"};
    static const char *labels[] = {"", "", "", "Red", "Yellow", "Green", "Blue", "Purple"};
    QRandomGenerator rng(2026);
    QList<FileFacts> out;
    out.reserve(kLibrary);
    const QDateTime start(QDate(2015, 1, 1), QTime(0, 0));
    for (int i = 0; i < kLibrary; ++i) {
        FileFacts f;
        // Picture i goes into folder i % kFolders; for example i = 12345 gives
        // <folder>/045/IMG_012345.jpg, so each name is unique and each folder holds kLibrary /
        // kFolders pictures.
        f.path = QStringLiteral("%1/%2/IMG_%3.jpg").arg(folder).arg(i % kFolders, 3, 10, QLatin1Char('0')).arg(i, 6, 10,
                                                                                                          QLatin1Char('0'));
        f.size = 3'000'000 + rng.bounded(2'000'000);
        f.mtimeMs = 1'700'000'000'000LL + i;
        // OR with 1 makes every hash odd, so no hash is zero.
        f.hash = rng.generate64() | 1;
        f.dimensions = QSize(4000, 3000);
        f.format = QStringLiteral("JPEG");
        f.taken = start.addSecs(qint64(rng.bounded(10 * 365)) * 86400 + rng.bounded(86400));
        const auto &cam = cameras[rng.bounded(10)];
        f.make = QString::fromLatin1(cam[0]);
        f.model = QString::fromLatin1(cam[1]);
        if (rng.bounded(3) == 0) {
            f.latitude = -60 + rng.bounded(120.0);
            f.longitude = -180 + rng.bounded(360.0);
        }
        const int r = int(rng.bounded(100));
        // Out of 100 draws, 5 give -1 and 45 give 0, then 15, 13, 10, 8 and 4 give ratings 1 to 5.
        f.marks.rating = r < 5 ? -1 : r < 50 ? 0 : r < 65 ? 1 : r < 78 ? 2 : r < 88 ? 3 : r < 96 ? 4 : 5;
        f.marks.label = QString::fromLatin1(labels[rng.bounded(8)]);
        f.marks.picked = f.marks.rating >= 0 && rng.bounded(20) == 0;
        f.marks.keywords << QString::fromLatin1(places[rng.bounded(8)]);
        if (rng.bounded(2))
            f.marks.keywords << QString::fromLatin1(subjects[rng.bounded(8)]);
        f.marks.caption = QStringLiteral("%1 %2 %3")
                              .arg(QString::fromLatin1(words[rng.bounded(16)]), QString::fromLatin1(words[rng.bounded(16)]),
                                   QString::fromLatin1(words[rng.bounded(16)]));
        out << f;
    }
    return out;
}

// The script turns on sqlite3's timer, sends query output to /dev/null and puts sql on its own
// line once per repeat; each statement's real time in seconds is parsed from the output and summed
// as ms.
double sqliteCliMs(const QString &database, const QString &sql, int repeats)
{
    QString script = QStringLiteral(".timer on\n.output /dev/null\n");
    for (int k = 0; k < repeats; ++k)
        script += sql + u'\n';
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {database});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(-1);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression real(QStringLiteral("Run Time: real ([0-9.]+)"));
    double total = 0;
    int seen = 0;
    for (auto it = real.globalMatch(out); it.hasNext(); ++seen)
        total += it.next().captured(1).toDouble() * 1000.0;
    // Any count of timer lines other than repeats gives -1 rather than a partial sum, for example
    // when sqlite3 cannot be started or a statement fails.
    return seen == repeats ? total : -1;
}

} // namespace orvane::bench
