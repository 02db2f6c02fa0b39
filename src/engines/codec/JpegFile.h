#pragma once
// JPEG reading straight from a file, without holding the file in memory.
#include "engines/codec/Backends.h"

namespace orvane::codec::detail {

// Decodes the JPEG file at path as jpegDecode decodes its bytes, reading the
// file in small pieces (at most kMaxFileBytes of it): the memory used is the
// picture and a small buffer. A file that cannot be opened or is empty gives
// a failed result with *ioError set, telling the caller that no other decoder
// can do better with it.
// allowScan false leaves the 1/8-scale block-average scan out (libjpeg
// decodes every block), which tests compare against.
DecodeResult jpegDecodeFile(const QString &path, const Limits &limits, bool *ioError, bool allowScan = true);

} // namespace orvane::codec::detail
