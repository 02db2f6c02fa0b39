#pragma once
// Sub-commands of orvane-tool. A command file registers itself with a static
//   static const bool registered = orvane::tool::registerCommand({"table", "...", &run});
// run() receives the arguments after the command name and returns the exit status.
#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <vector>

namespace orvane::tool {

// The tool's messages in the user's language: Text::tr("...").
struct Text {
    Q_DECLARE_TR_FUNCTIONS(OrvaneTool)
};

struct Command {
    QString name;     // first argument, e.g. "table"
    // One or more lines shown by --help, in English: marked with
    // QT_TRANSLATE_NOOP("OrvaneTool", ...) and translated when shown (the
    // commands register themselves before the translations are installed).
    QString usage;
    std::function<int(const QStringList &args)> run;
    // False for commands that only read and write files: they run under a
    // plain core application, without the platform plugin, fonts or GPU
    // libraries.
    bool gui = true;
};

bool registerCommand(Command command);
const std::vector<Command> &commands();

// Writes to standard output / standard error (UTF-8, with a trailing newline).
void out(const QString &text);
void err(const QString &text);

} // namespace orvane::tool
