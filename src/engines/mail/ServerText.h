#pragma once
// A server's answer as text fit for a message to the user: decoded as UTF-8,
// control characters replaced, at most 300 characters.
#include <QByteArray>
#include <QString>

namespace orvane::mail {

inline QString serverText(const QByteArray &answer)
{
    QString text = QString::fromUtf8(answer.left(1200)).trimmed();
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    if (text.size() > 300)
        text = text.left(300) + QStringLiteral("...");
    return text.isEmpty() ? QStringLiteral("(no text)") : text;
}

} // namespace orvane::mail
