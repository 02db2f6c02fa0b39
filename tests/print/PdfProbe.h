#pragma once
// Reads printed PDF files back with poppler's tools: the text (pdftotext),
// the page count (pdfinfo) and a page as pixels (pdftoppm).
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTemporaryDir>

namespace orvane::testing {

struct PdfProbe {
    static QString run(const QString &program, const QStringList &arguments)
    {
        QProcess p;
        p.start(program, arguments);
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The text of the whole file with every run of white space made one
    // blank and ligatures ("ff" drawn as one glyph) taken apart.
    static QString text(const QString &pdf) { return tidy(run("pdftotext", {"-layout", pdf, "-"})); }
    // The text of one page (1-based), tidied the same way.
    static QString pageText(const QString &pdf, int page)
    {
        return tidy(
            run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}));
    }
    static QString tidy(const QString &text) { return text.normalized(QString::NormalizationForm_KC).simplified(); }
    static int pages(const QString &pdf)
    {
        const QRegularExpressionMatch m =
            QRegularExpression(R"(Pages:\s+(\d+))").match(run("pdfinfo", {pdf}));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // One page rendered at dpi as a picture.
    static QImage render(const QString &pdf, int page, int dpi)
    {
        QTemporaryDir dir;
        const QString stem = dir.filePath("page");
        run("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                         QString::number(page), "-singlefile", pdf, stem});
        return QImage(stem + ".png");
    }
};

} // namespace orvane::testing
