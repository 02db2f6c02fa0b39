// libFuzzer target: a received message through the mail parser (MIME with
// GMime, UUE blocks), the safe names of its files, and the message built
// again from what was read. Nothing may crash, hang or leave a name that
// reaches outside the attachment folder.
#include "engines/mail/Attachments.h"
#include "engines/mail/MailConnection.h"
#include "engines/mail/MailMessage.h"


#include <cstdint>
#include <cstdlib>

using namespace orvane::mail;

namespace {

void checkName(const QString &name)
{
    const QString safe = SafeAttachmentName(name);
    if (safe.isEmpty() || safe.contains(QLatin1Char('/')) || safe.contains(QLatin1Char('\\')) ||
        safe.startsWith(QLatin1Char('.')) || safe.toUtf8().size() > 200)
        abort();
    for (const QChar c : safe)
        if (c.unicode() < 0x20)
            abort();
    if (SafeAttachmentName(safe) != safe) // a safe name stays as it is
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray raw(reinterpret_cast<const char *>(data), int(size));
    ParseLimits limits;
    limits.maxParts = 64;
    const MailMessage m = ParseMessage(raw, limits);
    if (int(m.parts.size()) > limits.maxParts)
        abort();
    for (const MailPart &p : m.parts)
        if (p.kind == MailPart::Kind::Attachment)
            checkName(p.fileName);
    checkName(QString::fromUtf8(raw.left(300)));
    ExtractUuBlocks(SplitLines(QString::fromLatin1(raw)), 1 << 20);
    try {
        const QByteArray again = BuildMessage(m);
        const MailMessage back = ParseMessage(again, limits);
        if (back.attachmentCount() != m.attachmentCount())
            abort();
    } catch (const MailError &) {
        // Addresses that cannot be written again are refused: fine.
    }
    return 0;
}
