/*
 * Builds the input files the export tests start from and reads back what an export wrote.
 * writePhoto and writeTone write a JPEG and a WAV. probe and videoFrame run ffprobe and ffmpeg as
 * child processes and give a not-ok or null result when the tool fails or outruns its wait.
 * meanDifference compares two images. Probed::stream returns the first stream of a type, so each
 * check of "video" or "audio" sees only one stream of that kind.
 */
#pragma once
// Shared pieces of the video tests: pictures and sound files made on the
// spot, and what ffprobe and ffmpeg read back from a written video.
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QProcess>
#include <QString>

#include <cmath>

namespace orvane::testing {

// A picture with a gradient, a disc and a label, distinct for each seed.
inline bool writePhoto(const QString &path, int seed, QSize size = QSize(1200, 800))
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    // Hues step 67 degrees a seed, so seed 1 runs from hue 67 to 217 and seed 2 from 134 to 284.
    g.setColorAt(0, QColor::fromHsv((seed * 67) % 360, 200, 230));
    g.setColorAt(1, QColor::fromHsv((seed * 67 + 150) % 360, 220, 90));
    p.fillRect(image.rect(), g);
    // A soft disc, as light and shapes are in a photo.
    const QPointF centre(size.width() * (0.3 + 0.1 * (seed % 4)), size.height() * 0.5);
    // The disc's radius is 0.3 of the height, 240 px at 800. seed % 4 moves its centre from 0.4 of
    // the width for seed 1 to 0.6 for seed 3.
    QRadialGradient disc(centre, size.height() * 0.3);
    disc.setColorAt(0, QColor::fromHsv((seed * 67 + 90) % 360, 255, 255));
    // Alpha drops to 160 at 0.8 of the radius and to nothing at the rim, which gives the soft
    // edge.
    disc.setColorAt(0.8, QColor::fromHsv((seed * 67 + 90) % 360, 255, 255, 160));
    disc.setColorAt(1, QColor(0, 0, 0, 0));
    p.setBrush(disc);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, size.height() * 0.3, size.height() * 0.3);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(size.height() / 8);
    p.setFont(f);
    p.drawText(image.rect(), Qt::AlignBottom | Qt::AlignRight, QString::number(seed));
    p.end();
    return image.save(path, "JPEG", 92);
}

// A 16-bit stereo WAV of a tone.
inline bool writeTone(const QString &path, double seconds, double hz = 440.0, int rate = 44100)
{
    // Sample frames, not bytes: 6 s at 44100 gives 264600 frames of 4 bytes each (two 16-bit
    // channels).
    const int frames = int(seconds * rate);
    QByteArray data;
    data.reserve(frames * 4);
    for (int i = 0; i < frames; ++i) {
        // Amplitude 9000 stays well inside the 16-bit range. Each sample goes to both channels,
        // low byte first, as WAV is little-endian.
        const qint16 v = qint16(std::lround(9000.0 * std::sin(2 * M_PI * hz * i / rate)));
        for (int c = 0; c < 2; ++c) {
            data.append(char(v & 0xFF));
            data.append(char((v >> 8) & 0xFF));
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&f);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts all that follows this field: the 36 bytes of header up to the data plus
    // the samples.
    out << quint32(36 + data.size());
    out.writeRawData("WAVEfmt ", 8);
    // The fmt chunk: 16 bytes long, PCM (1), 2 channels, the rate, rate * 4 bytes a second, 4-byte
    // blocks, 16 bits.
    out << quint32(16) << quint16(1) << quint16(2) << quint32(rate) << quint32(rate * 4) << quint16(4)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(data.size());
    out.writeRawData(data.constData(), int(data.size()));
    return f.error() == QFile::NoError;
}

struct ProbedStream {
    QString type, codec;
    int width = 0, height = 0;
    double fps = 0;
    // duration and frames stay -1 when ffprobe reports none, and fps stays 0 when the rate cannot
    // be read.
    double duration = -1;
    qint64 frames = -1;
};
struct Probed {
    bool ok = false;
    QString format;
    double duration = -1;
    QList<ProbedStream> streams;
    const ProbedStream *stream(const QString &type) const
    {
        for (const ProbedStream &s : streams)
            if (s.type == type)
                return &s;
        return nullptr;
    }
};

// "25/1" gives 25. A zero or unreadable denominator falls back to reading the whole text, so "0/0"
// gives 0.
inline double rational(const QString &text)
{
    const QStringList parts = text.split('/');
    if (parts.size() == 2 && parts[1].toDouble() != 0)
        return parts[0].toDouble() / parts[1].toDouble();
    return text.toDouble();
}

// ffprobe's view of a file (frames counted: -count_packets).
inline Probed probe(const QString &path)
{
    QProcess p;
    // -count_packets is what fills nb_read_packets. ffprobe's JSON gives durations and counts as
    // strings, hence toString() before the conversion.
    p.start("ffprobe", {"-v", "error", "-count_packets", "-show_entries",
                        "stream=codec_type,codec_name,width,height,r_frame_rate,duration,nb_read_packets:"
                        "stream_tags=DURATION:format=format_name,duration",
                        "-of", "json", path});
    Probed r;
    // On a nonzero exit or after 60 s the result keeps ok false and its defaults.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return r;
    const QJsonObject root = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    r.format = root["format"].toObject()["format_name"].toString();
    r.duration = root["format"].toObject()["duration"].toString().toDouble();
    for (const QJsonValue &v : root["streams"].toArray()) {
        const QJsonObject s = v.toObject();
        ProbedStream ps;
        ps.type = s["codec_type"].toString();
        ps.codec = s["codec_name"].toString();
        ps.width = s["width"].toInt();
        ps.height = s["height"].toInt();
        ps.fps = rational(s["r_frame_rate"].toString());
        if (s.contains("duration")) {
            ps.duration = s["duration"].toString().toDouble();
        } else {
            // Matroska and WebM keep a stream's length as a tag "HH:MM:SS.nnn".
            const QStringList hms = s["tags"].toObject()["DURATION"].toString().split(':');
            // "00:00:14.000000" gives 0 * 3600 + 0 * 60 + 14.0 = 14 s.
            if (hms.size() == 3)
                ps.duration = hms[0].toDouble() * 3600 + hms[1].toDouble() * 60 + hms[2].toDouble();
        }
        // Packets read stand for frames, one packet to a video frame.
        ps.frames = s["nb_read_packets"].toString().toLongLong();
        r.streams << ps;
    }
    r.ok = true;
    return r;
}

// Frame n of a video as ffmpeg decodes it (BT.709, as the file says).
inline QImage videoFrame(const QString &path, qint64 n, const QString &pngPath)
{
    QProcess p;
    // select keeps only frame n (the comma escaped for the filter parser), and scale turns
    // limited-range BT.709 into full-range RGB.
    p.start("ffmpeg", {"-v", "error", "-y", "-i", path, "-vf",
                       QString("select=eq(n\\,%1),scale=in_color_matrix=bt709:in_range=tv:out_range=pc:"
                               "flags=bilinear+accurate_rnd+full_chroma_int").arg(n),
                       "-frames:v", "1", "-pix_fmt", "rgb24", pngPath});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    // RGB32, the format meanDifference compares in.
    return QImage(pngPath).convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures' colour channels, 0..255.
inline double meanDifference(const QImage &a, const QImage &b)
{
    // A size mismatch or a null picture scores the maximum, 255, so every threshold check fails.
    if (a.size() != b.size() || a.isNull())
        return 255;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    // Three channels a pixel: identical pictures score 0, and all black against all white scores
    // 255.
    return sum / (3.0 * x.width() * x.height());
}

} // namespace orvane::testing
