#include "MediaFixtures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace orvane::media::test {

namespace {

const char *const kPicture =
    "testsrc=size=320x120:rate=25:duration=%1[t];"
    "color=c=red:s=160x120:r=25:d=%1[r];color=c=blue:s=160x120:r=25:d=%1[b];"
    "[r][b]hstack[rb];[t][rb]vstack,format=yuv420p";

using Job = FixtureJob;

// "@name" in an argument stands for the file `name` of the folder being made.
QList<Job> jobs()
{
    const QStringList av = picture(1) + tone(1);
    return {
        // Inputs of later stages.
        {0, "clip.srt", {}, "1\n00:00:00,000 --> 00:00:00,900\nHello subtitles\n\n"},
        {0, "cover.png", {"-f", "lavfi", "-i", "color=c=green:s=64x64", "-frames:v", "1"}, {}},
        // One second of sound, of pictures and sound, in each container.
        {1, "tone.wav", tone(1) + QStringList{"-c:a", "pcm_s16le"}, {}},
        {1, "tone.mp3", tone(1) + QStringList{"-c:a", "libmp3lame"}, {}},
        {1, "tone.wma", tone(1) + QStringList{"-c:a", "wmav2"}, {}},
        {1, "clip.mp4", av + QStringList{"-c:v", "libx264", "-c:a", "aac"}, {}},
        {1, "clip.mov", av + QStringList{"-c:v", "libx264", "-c:a", "aac"}, {}},
        {1, "clip.m4v", av + QStringList{"-f", "mp4", "-c:v", "mpeg4", "-c:a", "aac"}, {}},
        {1, "clip.mpg", av + QStringList{"-f", "mpeg", "-c:v", "mpeg1video", "-c:a", "mp2"}, {}},
        {1, "clip.avi", av + QStringList{"-c:v", "mpeg4", "-c:a", "libmp3lame"}, {}},
        {1, "clip.wmv", av + QStringList{"-c:v", "wmv2", "-c:a", "wmav2"}, {}},
        {1, "clip.flv", av + QStringList{"-c:v", "flv", "-c:a", "libmp3lame"}, {}},
        // Longer files for rate measurements, with and without sound, and
        // music in the codecs whose frames differ most in length (FLAC's
        // 4608 samples against MP3's 1152).
        {1, "long.mp4", picture(4) + tone(4) + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}, {}},
        {1, "silent.mp4", picture(4) + QStringList{"-c:v", "libx264", "-preset", "ultrafast"}, {}},
        {1, "long.wav", tone(4) + QStringList{"-c:a", "pcm_s16le"}, {}},
        {1, "long.flac", tone(6) + QStringList{"-c:a", "flac"}, {}},
        {1, "long.mp3", tone(6) + QStringList{"-c:a", "libmp3lame"}, {}},
        {1, "long.ogg", tone(6) + QStringList{"-c:a", "libvorbis"}, {}},
        {1, "long.m4a", tone(6) + QStringList{"-c:a", "aac"}, {}},
        // Music with a cover picture; text subtitles.
        {1, "covered.mp3", tone(1) + QStringList{"-i", "@cover.png", "-map", "0", "-map", "1", "-c:a", "libmp3lame", "-c:v", "mjpeg",
                                                  "-id3v2_version", "3", "-disposition:v", "attached_pic"}, {}},
        {1, "subtitled.mkv", picture(1) + QStringList{"-i", "@clip.srt", "-map", "0:v", "-map", "1:s", "-c:v", "libx264", "-preset",
                                                       "ultrafast", "-c:s", "srt"}, {}},
    };
}

const QString kFfmpeg = QStringLiteral("/usr/bin/ffmpeg");

// Names the set of files: the commands that make them and the ffmpeg that
// runs them. A changed command or ffmpeg gives a new folder.
QString cacheKey(const QList<Job> &all)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QFileInfo tool(kFfmpeg);
    hash.addData(QStringLiteral("%1 %2 %3\n").arg(tool.canonicalFilePath()).arg(tool.size())
                     .arg(tool.lastModified().toMSecsSinceEpoch()).toUtf8());
    for (const Job &job : all) {
        hash.addData(QStringLiteral("%1|%2|").arg(job.stage).arg(job.output).toUtf8());
        hash.addData(job.args.join(QChar(0)).toUtf8());
        hash.addData(QByteArray("|") + job.text + "\n");
    }
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QStringList commandFor(const Job &job, const QString &dir)
{
    QStringList args{"-v", "error", "-y"};
    for (const QString &a : job.args)
        args << (a.startsWith('@') ? dir + '/' + a.mid(1) : a);
    return args << dir + '/' + job.output;
}

// Makes every file into `dir`, two ffmpeg runs at a time; false with a
// message on the first failure.
bool makeAll(const QString &dir, const QList<Job> &all, QString *error)
{
    int lastStage = 0;
    for (const Job &job : all)
        lastStage = std::max(lastStage, job.stage);
    for (int stage = 0; stage <= lastStage; ++stage) {
        QList<const Job *> pending;
        for (const Job &job : all) {
            if (job.stage != stage)
                continue;
            if (job.args.isEmpty()) {
                QFile f(dir + '/' + job.output);
                if (!f.open(QIODevice::WriteOnly) || f.write(job.text) != job.text.size()) {
                    *error = QStringLiteral("cannot write %1").arg(f.fileName());
                    return false;
                }
            } else {
                pending << &job;
            }
        }
        std::vector<std::pair<std::unique_ptr<QProcess>, const Job *>> running;
        auto finishOne = [&]() {
            auto &[process, job] = running.front();
            const bool ok = process->waitForFinished(120000) && process->exitStatus() == QProcess::NormalExit
                            && process->exitCode() == 0;
            if (!ok)
                *error = QStringLiteral("ffmpeg failed: %1\n%2").arg(commandFor(*job, dir).join(' '),
                                                                     QString::fromLocal8Bit(process->readAllStandardError()));
            running.erase(running.begin());
            return ok;
        };
        for (const Job *job : pending) {
            if (running.size() >= 2 && !finishOne())
                return false;
            auto process = std::make_unique<QProcess>();
            process->start(kFfmpeg, commandFor(*job, dir));
            running.emplace_back(std::move(process), job);
        }
        while (!running.empty())
            if (!finishOne())
                return false;
    }
    return true;
}

// The files live in the build tree, in a folder named by cacheKey(): the
// first test process of a build makes them (under a lock, so test processes
// started side by side by ctest make them once) and later runs reuse them.
QString prepare(const QString &root, const QList<Job> &all)
{
    if (!QDir().mkpath(root)) {
        ADD_FAILURE() << "cannot create " << root.toStdString();
        return root;
    }
    const QString key = cacheKey(all);
    const QString dir = root + '/' + key;
    QLockFile lock(root + QStringLiteral("/make.lock"));
    // A lock left by a process that died is taken over at once (its process
    // is gone); a living one is waited for however long ffmpeg takes.
    lock.setStaleLockTime(3600 * 1000);
    if (!lock.lock()) {
        ADD_FAILURE() << "cannot lock " << root.toStdString();
        return dir;
    }
    if (QFileInfo::exists(dir + QStringLiteral("/complete")))
        return dir;
    // Made beside the final folder and renamed into place when complete, so
    // an interrupted run never leaves a half-made set behind.
    QTemporaryDir work(root + QStringLiteral("/making-XXXXXX"));
    QString error;
    if (!work.isValid() || !makeAll(work.path(), all, &error)) {
        ADD_FAILURE() << "making the media files failed: " << error.toStdString();
        return dir;
    }
    QFile marker(work.path() + QStringLiteral("/complete"));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    // Sets made by older commands are no longer used.
    for (const QString &old : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (old != QFileInfo(work.path()).fileName())
            QDir(root + '/' + old).removeRecursively();
    if (!QDir().rename(work.path(), dir)) {
        ADD_FAILURE() << "cannot move the media files to " << dir.toStdString();
        return work.path();
    }
    work.setAutoRemove(false);
    return dir;
}

} // namespace

QStringList picture(double seconds)
{
    return {"-f", "lavfi", "-i", QString::fromLatin1(kPicture).arg(seconds)};
}

QStringList tone(double seconds)
{
    return {"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)};
}

QString prepareFixtures(const QString &root, const QList<FixtureJob> &all) { return prepare(root, all); }

QString mediaDir()
{
    static QString dir;
    static std::once_flag once;
    std::call_once(once, [] {
        QString root = qEnvironmentVariable("ORVANE_MEDIA_FIXTURES");
#ifdef ORVANE_MEDIA_FIXTURE_DIR
        if (root.isEmpty())
            root = QStringLiteral(ORVANE_MEDIA_FIXTURE_DIR);
#endif
        if (root.isEmpty())
            root = QDir::tempPath() + QStringLiteral("/orvane-media-fixtures");
        dir = prepare(root, jobs());
    });
    return dir;
}

QString mediaFile(const QString &name)
{
    return mediaDir() + '/' + name;
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

void pump(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
}

} // namespace orvane::media::test
