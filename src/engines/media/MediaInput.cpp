// Opening an input and describing its streams, shared by the player and probeMedia().
#include "PlaybackSession.h"

#include "engines/net/TrustStore.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace orvane::media::detail {

bool isUrl(const QString &s)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return scheme.match(s).hasMatch();
}

namespace {

// Demuxers that take any text or byte soup for a picture (ANSI art and the
// like): a text file with a media extension is no media file.
bool isPseudoMedia(const AVInputFormat *format)
{
    static const char *const names[] = {"tty", "bin", "xbin", "adf", "idf", "data"};
    for (const char *n : names)
        if (qstrcmp(format->name, n) == 0)
            return true;
    return false;
}

// ---- What an address may reach ----
// A web address is read over http and https only; an https address never
// falls back to plain http (a redirect there is refused), and neither may
// reach the local files (a playlist on a server naming file: paths). A
// local file may name web addresses (a playlist of streams). Every TLS
// connection, the playlist's own included, checks the server's certificate
// against the system's store.
constexpr const char *kWebProtocols = "http,https,tls,tcp,crypto";
constexpr const char *kSecureWebProtocols = "https,tls,tcp,crypto";
constexpr const char *kFileProtocols = "file,http,https,tls,tcp,crypto";

using IoOpen = int (*)(AVFormatContext *, AVIOContext **, const char *, int, AVDictionary **);
std::atomic<IoOpen> defaultIoOpen{nullptr};

// ---- Redirects of a secure address ----
// FFmpeg follows a server's redirects inside its http protocol, with no
// hook of its own and past the whitelist (plain tcp is listed, since TLS
// runs over it). While a secure address opens, the http connection carrying
// it is recognised by what it logs (the first thing it logs is the header
// of the first answer, before any redirect is followed). FFmpeg checks the
// interrupt callback before it writes a request; the callback asks
// RedirectedOffHttps(), which reads where the connection leads now: its
// "location", the redirect target as FFmpeg parsed it and will connect to.
// Anything but https there ends the open before the plain request is sent.
//
// A whole open of a secure address (avformat_open_input and reading the
// stream information) is watched too: the demuxer may seek while it reads
// the header (a WAV looks for chunks after its data), and a seek reconnects
// with FFmpeg following redirects again. That frame watches the connection
// of the input's own first open, which lives as long as the input.
struct SecureOpen {
    SecureOpen *outer = nullptr;
    void *http = nullptr;  // the http protocol's URLContext, once seen
    bool learns = true;    // an io_open: takes the connection that logs
    bool firstOpenDone = false; // a whole open: its input's connection is known
    bool refused = false;
};
thread_local SecureOpen *secureOpens = nullptr;

bool leadsToHttps(const char *location) { return location && std::strncmp(location, "https:", 6) == 0; }

// The location a connection (a URLContext, or an AVIOContext over one)
// leads to; empty when it has none.
QByteArray locationOf(void *context)
{
    uint8_t *value = nullptr;
    if (av_opt_get(context, "location", AV_OPT_SEARCH_CHILDREN, &value) < 0 || !value)
        return {};
    QByteArray location(reinterpret_cast<const char *>(value));
    av_free(value);
    return location;
}

void noticeConnection(void *avcl)
{
    SecureOpen *open = secureOpens;
    if (!open || !open->learns || open->http || !avcl)
        return;
    const AVClass *cls = *static_cast<const AVClass *const *>(avcl);
    if (cls && cls->class_name && std::strcmp(cls->class_name, "URLContext") == 0 && !locationOf(avcl).isEmpty())
        open->http = avcl;
}

// FFmpeg says why it refused a protocol or a certificate only in its log. While an input or one
// of its connections opens, the lines logged on this thread are kept by
// every capture open on it (innermost first).
struct LogCapture {
    LogCapture *outer = nullptr;
    QStringList lines;
};
thread_local LogCapture *captures = nullptr;

void logCallback(void *avcl, int level, const char *format, va_list args)
{
    if (captures) {
        va_list copy;
        va_copy(copy, args);
        char text[512];
        std::vsnprintf(text, sizeof text, format, copy);
        va_end(copy);
        const QString line = QString::fromUtf8(text).trimmed();
        if (level <= AV_LOG_ERROR)
            for (LogCapture *c = captures; c; c = c->outer)
                if (c->lines.size() < 256)
                    c->lines.append(line);
    }
    noticeConnection(avcl);
    av_log_default_callback(avcl, level, format, args);
}

class CapturedLog {
public:
    CapturedLog()
    {
        static std::once_flag installed;
        std::call_once(installed, [] { av_log_set_callback(logCallback); });
        m_capture.outer = captures;
        captures = &m_capture;
    }
    ~CapturedLog() { captures = m_capture.outer; }
    CapturedLog(const CapturedLog &) = delete;
    CapturedLog &operator=(const CapturedLog &) = delete;
    const QStringList &lines() const { return m_capture.lines; }

private:
    LogCapture m_capture;
};

constexpr char kDowngradeRefused[] = "redirect from a secure (https) to an insecure (http) address refused";

// Each connection FFmpeg opens for an input (the address, later a
// playlist's entries, on whichever thread) is made with certificate checks,
// and one that started secure never goes on to anything but https.
int guardedOpen(AVFormatContext *s, AVIOContext **pb, const char *url, int flags, AVDictionary **options)
{
    Dictionary own;
    if (!options)
        options = &own.dict;
    av_dict_set(options, "tls_verify", "1", 0);
    const QByteArray caFile = QFile::encodeName(net::SystemCaFile());
    if (!caFile.isEmpty())
        av_dict_set(options, "ca_file", caFile.constData(), 0);
    av_dict_set(options, "listen", "0", 0);
    const QByteArray address = QByteArray(url).toLower();
    const bool secure = address.startsWith("https:") || address.startsWith("crypto+https:") ||
                        address.startsWith("crypto:https:");
    SecureOpen open;
    if (secure) {
        open.outer = secureOpens;
        secureOpens = &open;
    }
    int ret = defaultIoOpen.load()(s, pb, url, flags, options);
    if (secure) {
        secureOpens = open.outer;
        // The first connection of a whole open is its input's.
        if (open.outer && !open.outer->learns && !open.outer->firstOpenDone) {
            open.outer->firstOpenDone = true;
            if (ret >= 0)
                open.outer->http = open.http;
        }
        // Where the opened connection leads after every redirect (nothing
        // to read through an encrypted playlist's "crypto" layer): a check
        // that does not depend on the callback being asked in time.
        if (ret >= 0) {
            const QByteArray location = locationOf(*pb);
            if (!location.isEmpty() && !leadsToHttps(location.constData()))
                open.refused = true;
        }
        if (open.refused) {
            if (ret >= 0)
                avio_closep(pb);
            av_log(s, AV_LOG_ERROR, "%s\n", kDowngradeRefused);
            ret = AVERROR(EPERM);
        }
    }
    return ret;
}

// A sentence for a refused web address, from what FFmpeg logged; empty
// when nothing the guard did explains the failure.
QString refusalText(const QString &url, const QStringList &log)
{
    const QUrl address(url);
    static const QRegularExpression notListed(QStringLiteral("Protocol '([^']*)' not on whitelist"));
    for (const QString &line : log) {
        const QRegularExpressionMatch m = notListed.match(line);
        if (line.contains(QLatin1String(kDowngradeRefused)))
            return QCoreApplication::translate("MediaInput", "The secure address %1 redirects to an insecure (http) address; it was not followed.")
                .arg(url);
        if (m.hasMatch()) {
            if (m.captured(1) == QLatin1String("http") && address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
                return QCoreApplication::translate("MediaInput", "The secure address %1 redirects to an insecure (http) address; it was not followed.")
                    .arg(url);
            return QCoreApplication::translate("MediaInput", "The address %1 leads to the protocol \"%2\", which the player does not open.")
                .arg(url, m.captured(1));
        }
        if (line.contains(QLatin1String("certificate"), Qt::CaseInsensitive))
            return QCoreApplication::translate("MediaInput", "The secure connection to %1 failed: its certificate is not trusted.").arg(address.host());
    }
    return {};
}

QString mediaKind(AVMediaType type)
{
    switch (type) {
    case AVMEDIA_TYPE_VIDEO: return QStringLiteral("video");
    case AVMEDIA_TYPE_AUDIO: return QStringLiteral("audio");
    case AVMEDIA_TYPE_SUBTITLE: return QStringLiteral("subtitle");
    case AVMEDIA_TYPE_ATTACHMENT: return QStringLiteral("attachment");
    default: return QStringLiteral("data");
    }
}

} // namespace

bool RedirectedOffHttps()
{
    for (SecureOpen *open = secureOpens; open; open = open->outer) {
        if (!open->http)
            continue;
        if (!open->refused && !leadsToHttps(locationOf(open->http).constData()))
            open->refused = true;
        if (open->refused)
            return true;
    }
    return false;
}

namespace {

// The whole open of a secure address, watched while it lasts (see SecureOpen).
class WholeSecureOpen {
public:
    explicit WholeSecureOpen(bool secure) : m_active(secure)
    {
        m_open.learns = false;
        if (m_active) {
            m_open.outer = secureOpens;
            secureOpens = &m_open;
        }
    }
    ~WholeSecureOpen() { end(); }
    WholeSecureOpen(const WholeSecureOpen &) = delete;
    WholeSecureOpen &operator=(const WholeSecureOpen &) = delete;
    // Before the input is closed: its connection is not looked at any more.
    void end()
    {
        if (m_active)
            secureOpens = m_open.outer;
        m_active = false;
    }
    bool refused() const { return m_open.refused; }

private:
    SecureOpen m_open;
    bool m_active;
};

QString downgradeText(const QString &url)
{
    return QCoreApplication::translate("MediaInput", "The secure address %1 redirects to an insecure (http) address; it was not followed.").arg(url);
}

} // namespace

bool InputLeftHttps(AVIOContext *pb)
{
    if (!pb)
        return false;
    const QByteArray location = locationOf(pb);
    return !location.isEmpty() && !leadsToHttps(location.constData());
}

MediaResult openInput(const QString &url, const QStringList &options, AVIOInterruptCB interrupt, FormatContextPtr &out)
{
    out.reset();
    if (url.trimmed().isEmpty())
        return MediaResult::failure(MediaStatus::FileNotFound, QCoreApplication::translate("MediaInput", "No file name given"));
    QByteArray location;
    QString localPath = url;
    const char *protocols = kFileProtocols;
    if (isUrl(url)) {
        const QUrl address(url);
        const QString scheme = address.scheme().toLower();
        if (scheme == QLatin1String("file") && address.isLocalFile()) {
            localPath = address.toLocalFile();
        } else if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
            location = url.toUtf8();
            protocols = scheme == QLatin1String("https") ? kSecureWebProtocols : kWebProtocols;
        } else {
            return MediaResult::failure(MediaStatus::OpenFailed,
                                        QCoreApplication::translate("MediaInput", "The address %1 uses the protocol \"%2\", which the player does "
                                                       "not open (only http and https).")
                                            .arg(url, address.scheme()));
        }
    }
    if (location.isEmpty()) {
        const QFileInfo fi(localPath);
        if (!fi.exists())
            return MediaResult::failure(MediaStatus::FileNotFound, QCoreApplication::translate("MediaInput", "File not found: %1").arg(url));
        if (!fi.isFile() || !fi.isReadable())
            return MediaResult::failure(MediaStatus::FileNotFound, QCoreApplication::translate("MediaInput", "Cannot read file: %1").arg(url));
        if (fi.size() == 0)
            return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("MediaInput", "The file is empty: %1").arg(url));
        // The "file:" prefix keeps a colon in the name from reading as a protocol.
        location = "file:" + QFile::encodeName(fi.absoluteFilePath());
    }

    Dictionary dict;
    for (const QString &raw : options) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        const int eq = line.indexOf(u'=');
        if (eq <= 0)
            return MediaResult::failure(MediaStatus::BadOption, QCoreApplication::translate("MediaInput", "Option is not key=value: %1").arg(line));
        av_dict_set(&dict.dict, line.left(eq).trimmed().toUtf8().constData(), line.mid(eq + 1).trimmed().toUtf8().constData(), 0);
    }
    // Set last, so that no option passed in loosens them.
    av_dict_set(&dict.dict, "protocol_whitelist", protocols, 0);
    av_dict_set(&dict.dict, "protocol_blacklist", nullptr, 0);

    AVFormatContext *raw = avformat_alloc_context();
    if (!raw)
        throw std::bad_alloc();
    raw->interrupt_callback = interrupt;
    defaultIoOpen = raw->io_open; // FFmpeg's own, the same for every input
    raw->io_open = guardedOpen;
    CapturedLog log;
    WholeSecureOpen watch(protocols == kSecureWebProtocols);
    int ret = avformat_open_input(&raw, location.constData(), nullptr, &dict.dict);
    if (ret < 0) {
        watch.end();
        if (watch.refused())
            return MediaResult::failure(MediaStatus::OpenFailed, downgradeText(url));
        const QString why = errorText(ret);
        const QString refused = isUrl(url) ? refusalText(url, log.lines()) : QString();
        if (!refused.isEmpty())
            return MediaResult::failure(MediaStatus::OpenFailed, refused);
        if (ret == AVERROR(ENOENT))
            return MediaResult::failure(MediaStatus::FileNotFound, QCoreApplication::translate("MediaInput", "File not found: %1").arg(url));
        if (ret == AVERROR(EACCES))
            return MediaResult::failure(MediaStatus::FileNotFound, QCoreApplication::translate("MediaInput", "Cannot read file: %1").arg(url));
        if (ret == AVERROR_EXIT)
            return MediaResult::failure(MediaStatus::OpenFailed, QCoreApplication::translate("MediaInput", "Opening was cancelled or timed out: %1").arg(url));
        // A local file that was found and readable but no demuxer accepts.
        if (ret == AVERROR_INVALIDDATA || !isUrl(url))
            return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("MediaInput", "Not a media file: %1 (%2)").arg(url, why));
        return MediaResult::failure(MediaStatus::OpenFailed, QCoreApplication::translate("MediaInput", "Cannot open %1: %2").arg(url, why));
    }
    out.reset(raw);
    if (isPseudoMedia(out->iformat)) {
        watch.end();
        out.reset();
        return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("MediaInput", "Not a media file: %1").arg(url));
    }
    ret = avformat_find_stream_info(out.get(), nullptr);
    watch.end();
    if (watch.refused()) {
        out.reset();
        return MediaResult::failure(MediaStatus::OpenFailed, downgradeText(url));
    }
    if (ret < 0) {
        out.reset();
        if (ret == AVERROR_EXIT)
            return MediaResult::failure(MediaStatus::OpenFailed, QCoreApplication::translate("MediaInput", "Opening was cancelled or timed out: %1").arg(url));
        return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("MediaInput", "Not a media file (no stream information): %1").arg(url));
    }
    bool anyAv = false;
    for (unsigned i = 0; i < out->nb_streams; ++i) {
        const AVCodecParameters *par = out->streams[i]->codecpar;
        if (par->codec_type == AVMEDIA_TYPE_AUDIO || par->codec_type == AVMEDIA_TYPE_VIDEO)
            anyAv = true;
    }
    if (!anyAv) {
        out.reset();
        return MediaResult::failure(MediaStatus::NotMediaFile, QCoreApplication::translate("MediaInput", "Not a media file (no sound or picture): %1").arg(url));
    }
    return MediaResult::success();
}

MediaInfo describeInput(const QString &url, AVFormatContext *ic)
{
    MediaInfo info;
    info.url = url;
    info.format = QString::fromUtf8(ic->iformat->long_name ? ic->iformat->long_name : ic->iformat->name);
    info.bitRate = ic->bit_rate;
    if (ic->duration != AV_NOPTS_VALUE && ic->duration > 0)
        info.duration = double(ic->duration) / AV_TIME_BASE;
    for (unsigned i = 0; i < ic->nb_streams; ++i) {
        const AVStream *st = ic->streams[i];
        const AVCodecParameters *par = st->codecpar;
        StreamInfo s;
        s.index = int(i);
        s.kind = mediaKind(par->codec_type);
        if (const AVCodec *codec = avcodec_find_decoder(par->codec_id))
            s.codec = QString::fromLatin1(codec->name);
        else
            s.codec.clear();
        if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
            s.width = par->width;
            s.height = par->height;
            const AVRational fr = av_guess_frame_rate(const_cast<AVFormatContext *>(ic), const_cast<AVStream *>(st), nullptr);
            s.frameRate = fr.num > 0 && fr.den > 0 ? av_q2d(fr) : 0;
        } else if (par->codec_type == AVMEDIA_TYPE_AUDIO) {
            s.sampleRate = par->sample_rate;
            s.channels = par->ch_layout.nb_channels;
        }
        if (const AVDictionaryEntry *lang = av_dict_get(st->metadata, "language", nullptr, 0))
            s.language = QString::fromUtf8(lang->value);
        info.streams.append(s);
    }
    if (info.duration <= 0) {
        for (unsigned i = 0; i < ic->nb_streams; ++i) {
            const AVStream *st = ic->streams[i];
            if (st->duration != AV_NOPTS_VALUE && st->duration > 0)
                info.duration = std::max(info.duration, double(st->duration) * av_q2d(st->time_base));
        }
    }
    return info;
}

} // namespace orvane::media::detail
