// orvane-tool: small command-line programs over Orvane's engines.
//
// Built twice from the same commands: orvane-tool-full holds every command;
// orvane-tool holds the commands over pictures and tables only, so that
// `orvane-tool image info` does not load the video, sound and mail
// libraries, and hands every other command line (and --help) on to
// orvane-tool-full unchanged.
#include "ToolCommands.h"

#include "engines/core/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>
#include <memory>

#ifndef ORVANE_TOOL_FULL
#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#else
#include <QProcess>
#endif
#endif

using namespace orvane::tool;

namespace {

void printHelp()
{
    out(Text::tr("Usage: orvane-tool COMMAND [ARGUMENTS...]\n"));
    out(Text::tr("Commands:"));
    std::vector<Command> sorted = commands();
    std::sort(sorted.begin(), sorted.end(), [](const Command &a, const Command &b) { return a.name < b.name; });
    for (const Command &c : sorted)
        out("  " + Text::tr(c.usage.toUtf8().constData()));
    out(Text::tr("\n  --help    this text"));
}

const Command *findCommand(const QString &name)
{
    for (const Command &c : commands()) {
        if (c.name == name)
            return &c;
    }
    return nullptr;
}

#ifndef ORVANE_TOOL_FULL
// Runs orvane-tool-full with the same arguments: in place of this process
// where the system allows it, else as a child whose exit status is ours.
int runFullTool(int argc, char **argv)
{
    const std::vector<char *> original(argv, argv + argc);
    QCoreApplication app(argc, argv);
    const QString file = QStringLiteral("orvane-tool-full" ORVANE_TOOL_SUFFIX);
    const QString here = QCoreApplication::applicationDirPath();
    // Beside this program in the build tree; in the library folder once installed.
    const QStringList candidates{here + QLatin1Char('/') + file,
                                 QDir::cleanPath(here + QStringLiteral("/" ORVANE_TOOL_FULL_RELATIVE "/") + file)};
    QString path;
    for (const QString &candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    // The translations only when there is something to say: the usual way
    // through here is straight into the full tool.
    const auto speakTheUsersLanguage = [&app] {
        orvane::InstallTranslations(app, orvane::ResolveLanguage(QString()));
    };
    if (path.isEmpty()) {
        speakTheUsersLanguage();
        err(Text::tr("orvane-tool: the commands for video, sound, mail and slide shows are in %1, which is missing "
                     "(looked in %2)")
                .arg(file, QDir::toNativeSeparators(candidates.join(", "))));
        return 2;
    }
#ifdef Q_OS_UNIX
    const QByteArray program = QFile::encodeName(path);
    std::vector<char *> arguments = original;
    arguments[0] = const_cast<char *>(program.constData());
    arguments.push_back(nullptr);
    std::fflush(stdout);
    execv(program.constData(), arguments.data());
    const int failure = errno;
    speakTheUsersLanguage();
    err(Text::tr("orvane-tool: cannot start %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(failure))));
    return 2;
#else
    const int status = QProcess::execute(path, app.arguments().mid(1));
    if (status == -2) {
        speakTheUsersLanguage();
        err(Text::tr("orvane-tool: cannot start %1").arg(QDir::toNativeSeparators(path)));
    }
    return status < 0 ? 2 : status;
#endif
}
#endif

} // namespace

int main(int argc, char **argv)
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const Command *command = findCommand(name);
#ifndef ORVANE_TOOL_FULL
    if (!command)
        return runFullTool(argc, argv);
#endif
    // Pictures and fonts need a Gui application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only the program's name: it would take the options it knows
    // (-platform, --style, -reverse...) out of the arguments and act on them,
    // while --style is an option of ours (album html) and every command
    // refuses the options it does not know itself.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    int qtArgc = argc > 0 ? 1 : 0;
    std::unique_ptr<QCoreApplication> app;
    if (command && !command->gui)
        app = std::make_unique<QCoreApplication>(qtArgc, argv);
    else
        app = std::make_unique<QGuiApplication>(qtArgc, argv);
    // Messages in the desktop's language.
    orvane::InstallTranslations(*app, orvane::ResolveLanguage(QString()));
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        printHelp();
        return args.isEmpty() ? 2 : 0;
    }
    const QString commandName = args.takeFirst();
    if (const Command *c = findCommand(commandName))
        return c->run(args);
    err(Text::tr("orvane-tool: unknown command '%1' (see --help)").arg(commandName));
    return 2;
}
