// libFuzzer target for the files the transfer layer reads at start: the
// list of trusted computers (TetherPeers.txt) and the certificate and key
// (TetherCert.pem, TetherKey.pem). The input is split at the first NUL byte:
// the part before is read as the list and as the certificate, the part after
// as the key.
#include "engines/lan/LanIdentity.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orvane::lan;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QByteArray first = split < 0 ? bytes : bytes.left(split);
    const QByteArray second = split < 0 ? QByteArray() : bytes.mid(split + 1);

    const auto pins = ParsePins(first);
    if (pins.size() > kMaxPins)
        abort();
    for (auto it = pins.cbegin(); it != pins.cend(); ++it) {
        if (it.key().isEmpty() || it.key().size() > 64 || it->first.size() != 64)
            abort();
    }
    if (const auto id = IdentityFromPem(first, second)) {
        if (id->id.isEmpty() || id->fingerprint.size() != 64)
            abort();
    }
    return 0;
}
