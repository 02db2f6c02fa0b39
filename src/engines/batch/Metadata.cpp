// The batch's metadata: EXIF, IPTC, XMP and the colour profile carried from
// a picture to its re-encoded copy, through the metadata engine.
#include "engines/batch/BatchFiles.h"

#include "engines/metadata/Metadata.h"

#include <QSize>

namespace orvane::batch {

int exifOrientation(const QString &path) { return metadata::exifOrientation(path); }

QByteArray encodeWithMetadata(const QString &source, const QImage &picture, codec::Format format,
                              bool resetOrientation, QString *error)
{
    metadata::CopyOptions options;
    options.orientationReset = resetOrientation;
    options.newSize = picture.size();
    // The batch writes the decoded pixels as they are: the source's profile
    // still describes them.
    options.icc = metadata::IccPolicy::Keep;
    return metadata::encodeWithMetadata(source, picture, format, {}, options, nullptr, error);
}

} // namespace orvane::batch
