// orvane-tool show: a slide show of the program's tables written as a video
// file, as the Slide Show tab's Export writes it.
#include "ProgressLine.h"
#include "ToolCommands.h"

#include "engines/shows/SlideShowStore.h"
#include "engines/video/ShowExport.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <csignal>

using namespace orvane;

namespace {

// Set by the signal handler and read by exportShow, which gets its address; atomic so the two
// sides need no lock.
std::atomic_bool interrupted{false};

// C linkage to match what std::signal expects; the handler only sets the flag.
extern "C" void onInterrupt(int) { interrupted = true; }

// Printed for any unknown or valueless option and for a wrong number of plain words.
const char *kUsage = QT_TRANSLATE_NOOP("OrvaneTool",
                                        "usage: orvane-tool show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size 1280x720|1920x1080|3840x2160] "
                                        "[--fps 24|25|30|50|60] [--quality 0-100] [--vp9] [--cpu] [--root FOLDER]");

// Options may come in any order; every word not starting with "--" is collected, and exactly two
// are needed: the show's name, then the output file. Returns 2 for usage errors, 1 for failures
// and 130 when interrupted.
int exportCommand(const QStringList &args)
{
    QStringList rest;
    video::ExportSettings settings;
    QString root = QDir::currentPath();
    bool vp9 = false, cpu = false;
    for (int k = 0; k < args.size(); ++k) {
        const QString a = args[k];
        const bool hasValue = k + 1 < args.size();
        if (a == "--size" && hasValue) {
            // parseVideoSize writes the size straight into settings.size and refuses sizes that
            // are not an even WIDTHxHEIGHT.
            if (!video::parseVideoSize(args[++k], &settings.size)) {
                tool::err(tool::Text::tr("orvane-tool show export: --size needs an even WIDTHxHEIGHT such as 1920x1080"));
                return 2;
            }
        } else if (a == "--fps" && hasValue) {
            bool ok = false;
            settings.fps = args[++k].toInt(&ok);
            // Only rates in offeredFrameRates are taken, so 29 is refused even though it parses.
            if (!ok || !video::offeredFrameRates().contains(settings.fps)) {
                tool::err(tool::Text::tr("orvane-tool show export: --fps takes 24, 25, 30, 50 or 60"));
                return 2;
            }
        } else if (a == "--quality" && hasValue) {
            bool ok = false;
            settings.quality = args[++k].toInt(&ok);
            if (!ok || settings.quality < 0 || settings.quality > 100) {
                tool::err(tool::Text::tr("orvane-tool show export: --quality takes 0 to 100"));
                return 2;
            }
        } else if (a == "--root" && hasValue) {
            root = args[++k];
        } else if (a == "--vp9") {
            vp9 = true;
        } else if (a == "--cpu") {
            cpu = true;
        } else if (a.startsWith("--")) {
            tool::err(tool::Text::tr(kUsage));
            return 2;
        } else {
            rest << a;
        }
    }
    if (rest.size() != 2) {
        tool::err(tool::Text::tr(kUsage));
        return 2;
    }
    const QString show = rest[0], outPath = rest[1];
    // Container and codec come from the file's extension, with --vp9 passed along as part of that
    // choice.
    if (!video::formatForPath(outPath, &settings.container, &settings.codec, vp9)) {
        tool::err(tool::Text::tr("orvane-tool show export: the file must end in .mp4, .webm or .mkv"));
        return 2;
    }
    // The encoders are checked before any show is read, so a lacking FFmpeg fails with status 1
    // before any work is done.
    const QString missing = video::missingEncoders(settings.codec, true);
    if (!missing.isEmpty()) {
        tool::err(tool::Text::tr("orvane-tool show export: this FFmpeg lacks the encoders %1").arg(missing));
        return 1;
    }
    // Shows are sought in ROOT/SlideShow, ROOT being the current folder unless --root is given;
    // either file existing is enough to go on.
    const QDir folder(QDir(root).filePath("SlideShow"));
    if (!QFileInfo::exists(folder.filePath("SlideShowsHDR.cds")) &&
        !QFileInfo::exists(folder.filePath("SlideShows.cds"))) {
        tool::err(tool::Text::tr("orvane-tool show export: no slide shows in %1").arg(QDir::toNativeSeparators(folder.path())));
        return 1;
    }
    video::ExportShow exported;
    {
        // The store lives only in this block and is closed on both paths, so only the loaded copy
        // in exported is kept for the export; errors from open are printed but do not stop it.
        slideshow::SlideShowStore store;
        const slideshow::SlideShowStore::OpenResult opened =
            store.open(folder.path(), "SlideShows.cds", "SlideShowsAUD.cds", "SlideShowsHDR.cds");
        for (const QString &e : opened.errors)
            tool::err(tool::Text::tr("orvane-tool show export: %1").arg(e));
        if (!video::loadExportShow(store, show, &exported)) {
            tool::err(tool::Text::tr("orvane-tool show export: no slide show named \"%1\"").arg(show));
            store.close();
            return 1;
        }
        store.close();
    }
    std::unique_ptr<video::TransitionKernel> kernel;
    // With --cpu the kernel pointer stays null and exportShow gets nullptr; r.renderer later names
    // what drew the transitions.
    if (!cpu)
        kernel = video::openGLTransitionKernel(nullptr);

    // The handlers are installed only around exportShow and put back to the default after, so
    // Ctrl-C turns into a cancel request only during the export.
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    tool::ProgressLine line;
    const video::ExportResult r = video::exportShow(
        exported, outPath, settings, kernel.get(),
        [&](const video::ExportProgress &p) {
            // Shows every tenth frame and the last one: with 95 frames that is 0, 10, 20 up to 90,
            // then 95. A total of 0 frames reads as 100 % instead of dividing by zero.
            if (p.frame % 10 && p.frame != p.frames)
                return;
            QString text = tool::Text::tr("frame %1 of %2 (%3 %)")
                               .arg(p.frame)
                               .arg(p.frames)
                               .arg(p.frames ? 100 * p.frame / p.frames : 100);
            // A negative remainingMs is left out of the line.
            if (p.remainingMs >= 0)
                text += tool::Text::tr(", %1 left").arg(video::lengthText(p.remainingMs));
            line.show(text);
        },
        &interrupted);
    // The progress line is finished before any warning or error is printed after it.
    line.finish();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // Unreadable items are listed whether or not the export succeeded.
    for (const QString &u : r.unreadable)
        tool::err(tool::Text::tr("passed over (cannot be read): %1").arg(u));
    if (r.cancelled()) {
        tool::err(tool::Text::tr("orvane-tool show export: interrupted; no file written"));
        // 130 is the shell's status for a program ended by SIGINT: 128 plus signal 2.
        return 130;
    }
    if (!r.ok()) {
        tool::err(tool::Text::tr("orvane-tool show export: %1").arg(r.error));
        return 1;
    }
    tool::out(tool::Text::tr("%1: %2 frames, %3, %4x%5 at %6 fps, transitions on %7")
                  .arg(QDir::toNativeSeparators(outPath), QString::number(r.frames), video::lengthText(r.lengthMs),
                       QString::number(settings.size.width()), QString::number(settings.size.height()),
                       QString::number(settings.fps), r.renderer));
    return 0;
}

// export is the only sub-command; anything else prints the usage and returns 2.
int run(const QStringList &args)
{
    if (!args.isEmpty() && args.first() == "export")
        return exportCommand(args.mid(1));
    tool::err(tool::Text::tr(kUsage));
    return 2;
}

const bool registered = tool::registerCommand(
    {QStringLiteral("show"),
     QT_TRANSLATE_NOOP("OrvaneTool",
                       "show export SHOW OUT.mp4|OUT.webm|OUT.mkv [--size WxH] [--fps N] [--quality 0-100] [--vp9] "
                       "[--cpu] [--root FOLDER]\n            a slide show as a video file"),
     &run});

} // namespace
