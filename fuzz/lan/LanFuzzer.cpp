// libFuzzer target for the transfer protocol's parsers: the frame parser fed
// in pieces whose sizes come from the input, and the discovery datagrams.
#include "engines/lan/LanProtocol.h"

#include <cstddef>
#include <cstdint>

using namespace orvane::lan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ParseDatagram(bytes);
    FrameParser parser;
    // The first byte chooses the piece size, as the network splits the stream.
    const qsizetype piece = size > 0 ? 1 + data[0] % 97 : 1;
    for (qsizetype at = 1; at < bytes.size() && !parser.failed(); at += piece) {
        parser.feed(bytes.mid(at, piece));
        while (auto frame = parser.next()) {
            (void)CleanText(frame->object.value("description"), kMaxDescriptionLength);
            (void)KindOfDescription(frame->object.value("description").toString());
        }
    }
    return 0;
}
