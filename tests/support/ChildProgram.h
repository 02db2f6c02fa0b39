#pragma once
// A helper program of a test run in a fresh process (for what happens once
// per process, such as opening a module), with one environment variable set
// to a value or, for an empty value, removed.
#include <QProcess>
#include <QString>
#include <QStringList>

namespace orvane::testing {

struct ChildRun {
    bool crashed = true; // also when it did not end in time
    int exitCode = -1;
    // Its output, a line each; when it failed, its error output follows.
    QStringList lines;
};

inline ChildRun runChild(const QString &program, const QStringList &args, const char *variable,
                         const QString &value, int timeoutMs = 120000)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!value.isEmpty())
        env.insert(QString::fromLatin1(variable), value);
    else
        env.remove(QString::fromLatin1(variable));
    process.setProcessEnvironment(env);
    process.start(program, args);
    ChildRun result;
    if (!process.waitForFinished(timeoutMs))
        return result;
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // A child that ends early says why on its error output: shown in the failure.
    const QByteArray errors = process.readAllStandardError();
    if (result.exitCode != 0 && !errors.isEmpty())
        result.lines << QString::fromUtf8(errors);
    return result;
}

} // namespace orvane::testing
