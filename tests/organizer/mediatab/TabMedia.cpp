/*
 * Builds the tab tests' media files once per process and hands out paths into their folder.
 * tabJobs describes each file as an encoder argument list; text.mp3 is given plain text content
 * instead. tabMediaDir chooses the root folder and passes the jobs to prepareFixtures exactly
 * once, and tabMedia joins a file name onto the returned folder. truncatedWav copies the start of
 * four.wav to produce a file whose data ends early.
 */
#include "TabMedia.h"

#include <QDir>
#include <QFile>
#include <mutex>

namespace orvane::media::test {

namespace {

QList<FixtureJob> tabJobs()
{
    // A 60-second lavfi test picture at 10 frames per second, paired with a 60-second tone for the
    // speed tests.
    const QStringList sixtyPicture{"-f", "lavfi", "-i", "testsrc=size=96x64:rate=10:duration=60"};
    return {
        {0, "one.wav", tone(1) + QStringList{"-c:a", "pcm_s16le"}, {}},
        {0, "two.mp3", tone(1) + QStringList{"-c:a", "libmp3lame"}, {}},
        {0, "three.wav", tone(1) + QStringList{"-c:a", "pcm_s16le"}, {}},
        {0, "clip.mp4", picture(1) + tone(1) + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}, {}},
        {0, "four.wav", tone(4) + QStringList{"-c:a", "pcm_s16le"}, {}},
        {0, "sixty.mp4", sixtyPicture + tone(60) + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}, {}},
        {0, "text.mp3", {}, "This is a note, not music.\n"},
    };
}

} // namespace

QString tabMediaDir()
{
    static QString dir;
    static std::once_flag once;
    // call_once makes the first caller prepare the files, and every later call returns the cached
    // folder.
    std::call_once(once, [] {
        QString root;
#ifdef ORVANE_TAB_MEDIA_DIR
        root = QStringLiteral(ORVANE_TAB_MEDIA_DIR);
#endif
        // If the build macro is missing or empty, the folder falls back to the system temp
        // directory.
        if (root.isEmpty())
            root = QDir::tempPath() + QStringLiteral("/orvane-tab-media");
        dir = prepareFixtures(root, tabJobs());
    });
    return dir;
}

QString tabMedia(const QString &name) { return tabMediaDir() + '/' + name; }

QString truncatedWav(const QString &folder, qint64 keepBytes)
{
    QFile in(tabMedia("four.wav"));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QString path = folder + QStringLiteral("/truncated.wav");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return {};
    // Copies at most keepBytes bytes from the start of four.wav. A smaller source is copied whole.
    out.write(in.read(keepBytes));
    return path;
}

} // namespace orvane::media::test
