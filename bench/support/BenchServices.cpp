/*
 * Builds a Services set that keeps the real services but swaps in dialogs that answer at once.
 * Messages go to standard error with a [bench] prefix, yes/no questions return No, and modal
 * windows are marked rejected without being run. File, input and print requests come back empty or
 * false.
 */
#include "BenchServices.h"

#include <QDialog>
#include <QPrinter>
#include <cstdio>

namespace orvane::bench {

namespace {

class UnattendedDialogs final : public Dialogs {
public:
    void warning(const QString &title, const QString &text) override { print("warning", title + ": " + text); }
    bool yesNo(const QString &title, const QString &text) override
    {
        print("question answered No", title + ": " + text);
        return false;
    }
    void error(const QString &text) override { print("error", text); }
    void execModal(QDialog &window) override
    {
        print("window cancelled", window.windowTitle());
        // Sets the result a caller would read after the dialog, as if the user had cancelled it.
        window.setResult(QDialog::Rejected);
    }
    FileDialogResult openFile(const FileDialogRequest &) override { return {}; }
    FileDialogResult saveFile(const FileDialogRequest &) override { return {}; }
    std::optional<QString> inputBox(const QString &, const QString &, const QString &) override { return std::nullopt; }
    bool printDialog(QPrinter &) override { return false; }

private:
    static void print(const char *what, const QString &text)
    {
        std::fprintf(stderr, "[bench] %s: %s\n", what, qPrintable(text));
    }
};

} // namespace

Services benchServices()
{
    Services s = Services::real();
    s.dialogs = std::make_shared<UnattendedDialogs>();
    return s;
}

} // namespace orvane::bench
