#pragma once
// Progress of a long command on standard output. On a terminal it is one
// line that rewrites itself ("\r", the rest of a longer earlier text blanked)
// and ends with a line break when done; into a file or a pipe every step is
// a line of its own, so logs and other programs read whole lines.
#include <QString>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#define ORVANE_ISATTY _isatty
#define ORVANE_FILENO _fileno
#else
#include <unistd.h>
#define ORVANE_ISATTY isatty
#define ORVANE_FILENO fileno
#endif

namespace orvane::tool {

class ProgressLine {
public:
    explicit ProgressLine(std::FILE *out = stdout)
        : m_out(out), m_terminal(ORVANE_ISATTY(ORVANE_FILENO(out)) != 0)
    {
    }
    ProgressLine(const ProgressLine &) = delete;
    ProgressLine &operator=(const ProgressLine &) = delete;
    ~ProgressLine() { finish(); }

    bool onTerminal() const { return m_terminal; }

    void show(const QString &text)
    {
        const QByteArray bytes = text.toUtf8();
        if (m_terminal) {
            std::fputc('\r', m_out);
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
            for (qsizetype k = bytes.size(); k < m_width; ++k)
                std::fputc(' ', m_out);
            m_width = bytes.size();
            m_open = true;
        } else {
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), m_out);
            std::fputc('\n', m_out);
        }
        std::fflush(m_out);
    }

    // Ends the rewritten line, so what follows starts on a line of its own.
    void finish()
    {
        if (!m_open)
            return;
        std::fputc('\n', m_out);
        std::fflush(m_out);
        m_open = false;
        m_width = 0;
    }

private:
    std::FILE *m_out;
    bool m_terminal;
    bool m_open = false;
    qsizetype m_width = 0;
};

} // namespace orvane::tool

#undef ORVANE_ISATTY
#undef ORVANE_FILENO
