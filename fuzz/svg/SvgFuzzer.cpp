// libFuzzer target for the shape paths. The first byte picks what the rest is:
// SVG path data read into a path, a path text whose numbers a frame rewrites,
// or the frame amount typed into a frame field. Whatever is read must be
// written back as a text that reads again into the same path, and must be
// drawable.
#include "engines/shapes/ShapePath.h"

#include <QPainterPath>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace orvane::shapes;

namespace {

void checkPath(const QString &text)
{
    ShapePath::ParseResult result;
    const ShapePath path = ShapePath::fromSvg(text, &result);
    if (!result.ok && (result.errorPosition < 0 || result.errorPosition > text.size() || result.error.isEmpty()))
        std::abort(); // a fault always says where and why
    if (result.ok && result.errorPosition != -1)
        std::abort();
    (void)path.toPainterPath().boundingRect();
    (void)path.controlPointRect();
    const QString written = path.toText();
    ShapePath::ParseResult again;
    const ShapePath reread = ShapePath::fromSvg(written, &again);
    if (!again.ok)
        std::abort(); // what the path writes must read back
    if (reread.elements().size() != path.elements().size())
        std::abort();
}

void checkFrame(const QString &text, double amount)
{
    for (FrameMode mode : {FrameMode::Add, FrameMode::Multiply}) {
        const QString out = TransformPathNumbers(text, amount, mode);
        (void)ShapePath::fromSvg(out);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        checkPath(text);
        break;
    case 1:
        checkFrame(text, 3.5);
        checkFrame(text, -1e9);
        break;
    default: {
        for (FrameMode mode : {FrameMode::Add, FrameMode::Multiply}) {
            const double amount = parseFrameAmount(text, mode);
            if (std::isnan(amount))
                std::abort(); // a typed amount is always a number
            checkFrame(QStringLiteral("m 20, 50, L20, 50, 60, 50, 40, 80, 20, 50"), amount);
        }
        break;
    }
    }
    return 0;
}
