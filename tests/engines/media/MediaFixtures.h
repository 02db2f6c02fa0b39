#pragma once
// Media files made once per test run with Debian's ffmpeg: about a second of
// a test picture (testsrc above, a red left and a blue right half below) and
// a 440 Hz tone, in each container the player is expected to handle.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace orvane::media::test {

// One file to make: either text written as is, or an ffmpeg command whose
// inputs are lavfi sources or files made in an earlier stage ("@name" in an
// argument stands for the file `name` of the folder being made).
struct FixtureJob {
    int stage = 0; // jobs of one stage run side by side; later stages may read earlier outputs
    QString output;
    QStringList args; // ffmpeg arguments before the output name
    QByteArray text;  // when not empty: the file's content instead of a command
};

// ffmpeg inputs: the test picture (testsrc over a red and a blue half) and a
// 440 Hz tone, of the given length.
QStringList picture(double seconds);
QStringList tone(double seconds);

// Makes a set of files once per build tree, in a folder of root named by
// the commands (under a lock, so parallel test processes make it once), and
// returns that folder. Sets of older commands in root are removed.
QString prepareFixtures(const QString &root, const QList<FixtureJob> &jobs);

// Folder with the generated files (created on first use; fails the test
// run when ffmpeg is missing).
QString mediaDir();
QString mediaFile(const QString &name);

// Runs the event loop until `done` holds or `timeoutMs` passes.
bool waitFor(const std::function<bool()> &done, int timeoutMs);
// Runs the event loop for `ms` milliseconds.
void pump(int ms);

} // namespace orvane::media::test
