// JPEG reading through libjpeg-turbo. Unlike a plain decode, it knows when a
// file ends early or its data is corrupt: such pictures come back marked as
// damaged (with the part that could be read), and a file of which no row
// could be read is refused. Header sizes are checked before libjpeg allocates
// anything for the picture; thumbnails use libjpeg's DCT scaling, and at
// 1/8 scale a scan of our own that reads only each block's average (below).
// Files are read in pieces, never held whole in memory.
#include "engines/codec/Backends.h"
#include "engines/codec/JpegFile.h"

#include <QCoreApplication>
#include <QColorSpace>
#include <QFile>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace orvane::codec::detail {
namespace {

enum class Phase { Header, Decoding };

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX] = {};
    Phase phase = Phase::Header;
    bool endOfFile = false; // the data ran out (perhaps only its end marker)
    bool dataLost = false;  // some of the picture's data was missing or corrupt
    bool cutShort = false;  // a scan needed data after the end of the file
    bool endAtStart = false; // ... already inside the first rows of the first scan
};

// Warnings that mean a scan lacked data: it met a marker (the end of the
// file included) or corrupt codes. Other warnings (padding before a marker,
// odd progression scripts) leave the picture whole.
bool losesData(int code)
{
    return code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC;
}

[[noreturn]] void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void emitMessage(j_common_ptr cinfo, int level)
{
    if (level >= 0)
        return; // trace messages
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    auto *d = reinterpret_cast<j_decompress_ptr>(cinfo);
    cinfo->err->num_warnings++;
    const int code = cinfo->err->msg_code;
    const bool decoding = err->phase == Phase::Decoding;
    if (code == JWRN_JPEG_EOF) {
        // The end of the data was read, maybe only ahead of need (a file
        // missing just its end marker is whole). In a picture of several
        // scans, the scans after this point are missing.
        err->endOfFile = true;
        if (decoding && jpeg_has_multiple_scans(d))
            err->dataLost = true;
        return;
    }
    if (!losesData(code))
        return;
    err->dataLost = true;
    if (!err->endOfFile || err->cutShort)
        return;
    err->cutShort = true;
    err->endAtStart = d->input_scan_number <= 1 && d->input_iMCU_row == 0;
    // A single-scan picture cut short gives only grey from here on: stop
    // decoding instead of spending time (and, for a forged size, seconds)
    // on rows that have no data. Pictures of several scans go on: their
    // earlier scans already cover the whole picture.
    if (decoding && !jpeg_has_multiple_scans(d))
        std::longjmp(err->jump, 1);
}

// ---------------------------------------------------------------- file input

// The file read in pieces of this size: enough for libjpeg's fast Huffman
// path, small beside any picture.
constexpr qint64 kChunkBytes = 64 * 1024;

// A libjpeg source reading a file piece by piece. At the end of the file it
// does what libjpeg's memory source does: a warning (JWRN_JPEG_EOF) and an
// end marker, so cut-short files are told apart the same way.
struct FileSource {
    jpeg_source_mgr pub{};
    QFile *file = nullptr;
    qint64 budget = kMaxFileBytes; // bytes that may still be read
    bool started = false;
    JOCTET buffer[kChunkBytes];
};

void sourceInit(j_decompress_ptr) {}
void sourceTerm(j_decompress_ptr) {}

boolean sourceFill(j_decompress_ptr cinfo)
{
    auto *src = static_cast<FileSource *>(cinfo->client_data);
    qint64 n = 0;
    if (src->budget > 0)
        n = src->file->read(reinterpret_cast<char *>(src->buffer), qMin(kChunkBytes, src->budget));
    if (n <= 0) {
        if (!src->started)
            ERREXIT(cinfo, JERR_INPUT_EMPTY);
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        n = 2;
    } else {
        src->budget -= n;
    }
    src->started = true;
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

void sourceSkip(j_decompress_ptr cinfo, long count)
{
    jpeg_source_mgr &pub = *cinfo->src;
    if (count <= 0)
        return;
    while (count > long(pub.bytes_in_buffer)) {
        count -= long(pub.bytes_in_buffer);
        (*pub.fill_input_buffer)(cinfo);
    }
    pub.next_input_byte += count;
    pub.bytes_in_buffer -= size_t(count);
}

void useFileSource(j_decompress_ptr cinfo, FileSource &src)
{
    src.pub.init_source = sourceInit;
    src.pub.fill_input_buffer = sourceFill;
    src.pub.skip_input_data = sourceSkip;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = sourceTerm;
    src.pub.next_input_byte = nullptr;
    src.pub.bytes_in_buffer = 0;
    cinfo->client_data = &src;
    cinfo->src = &src.pub;
}

// ---------------------------------------------------------------- block averages
//
// A thumbnail decoded at 1/8 scale needs one value per 8 x 8 block: its DC
// coefficient, the block's average. libjpeg still decodes every other
// coefficient's code one at a time to find where the next block starts. The
// scan below skips them in bulk: a table indexed by the next kSkipBits bits
// of the data tells how many bits the whole codes (with their value bits)
// inside them take and how many coefficients they cover, so one look-up
// passes over one or several coefficients. It takes baseline pictures of one
// scan (what cameras, phones and most programs write) in grey or YCbCr with
// the usual samplings; anything else, and any sign of damage (a code that is
// no code, a marker or the file's end inside the data, restart markers out of
// order), leaves the picture to libjpeg, which reports what it finds.
//
// The values are those of libjpeg's 1/8-scale output: its 1 x 1 inverse DCT
// and its YCbCr conversion, exactly. In 4:2:0 pictures libjpeg gives each
// colour block 2 x 2 values (the averages of its four quarters); the scan
// computes the same averages from the coefficients that reach them, within
// one level of libjpeg's fixed-point rounding.

constexpr int kFastBits = 9;
constexpr int kSkipBits = 14;

// Coefficient positions in the order they are coded.
constexpr uint8_t kZigzag[DCTSIZE2] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

struct Huffman {
    int32_t maxcode[18];   // largest code of each length, -1 when none
    int32_t valoffset[18]; // index of a code's symbol: code + valoffset
    int count = 0;
    uint8_t values[256];
    uint16_t fast[1 << kFastBits]; // (length << 8) | symbol; 0 for longer codes
    // Bulk skips, 16 bits each so the table stays in the first-level cache:
    // bits 0-3 the bits taken; 4-10 `need`, the coefficient positions the
    // codes cover plus one when the last code ends the block (the skip
    // applies from position k when k + need <= 64; 64 for no skip); bit 11
    // set when the last code ends the block. Made for AC tables only.
    std::unique_ptr<uint16_t[]> skip;
    // Codes read whole with their value from the next kFastBits bits, for
    // the blocks whose coefficients are kept: bits 0-3 the bits taken, 4-7
    // the run of zeros before the value, bit 8 set for an end of block,
    // bits 16-31 the value. 0: decode one code at a time.
    std::unique_ptr<int32_t[]> valued;
    bool valuedBuilt = false;
    // The table these were built from (bits, then values), to build once per
    // thread for the many files that share their tables.
    uint8_t key[17 + 256];
    bool built = false;
    bool skipBuilt = false;

    // The symbol whose code starts the 16-bit window (*length its bits), -1
    // when none does.
    int decode(uint32_t window, int *length) const
    {
        const uint32_t f = fast[window >> (16 - kFastBits)];
        if (f) {
            *length = int(f >> 8);
            return int(f & 0xFF);
        }
        for (int l = kFastBits + 1; l <= 16; ++l) {
            const int32_t code = int32_t(window >> (16 - l));
            if (code <= maxcode[l]) {
                const int index = code + valoffset[l];
                if (index < 0 || index >= count)
                    return -1;
                *length = l;
                return values[index];
            }
        }
        return -1;
    }

    // Builds the canonical code of a table; false for a table libjpeg would
    // refuse too.
    bool build(const JHUFF_TBL *table, bool dc)
    {
        if (!table)
            return false;
        uint8_t wanted[sizeof key];
        std::memcpy(wanted, table->bits, 17);
        std::memcpy(wanted + 17, table->huffval, 256);
        if (built && std::memcmp(wanted, key, sizeof key) == 0)
            return true;
        built = skipBuilt = valuedBuilt = false;
        if (!buildCode(table, dc))
            return false;
        std::memcpy(key, wanted, sizeof key);
        built = true;
        return true;
    }

    bool buildCode(const JHUFF_TBL *table, bool dc)
    {
        count = 0;
        for (int l = 1; l <= 16; ++l)
            count += table->bits[l];
        if (count > 256)
            return false;
        for (int i = 0; i < count; ++i) {
            values[i] = table->huffval[i];
            if (dc && values[i] > 15)
                return false;
        }
        std::memset(fast, 0, sizeof fast);
        int32_t code = 0;
        int k = 0;
        for (int l = 1; l <= 16; ++l) {
            valoffset[l] = k - code;
            const int n = table->bits[l];
            for (int i = 0; i < n; ++i, ++code, ++k) {
                if (l > kFastBits || code >= (int32_t(1) << l))
                    continue;
                const int base = code << (kFastBits - l);
                for (int j = 0; j < 1 << (kFastBits - l); ++j)
                    fast[base + j] = uint16_t((l << 8) | values[k]);
            }
            if (code >= (int32_t(1) << l))
                return false;
            maxcode[l] = n ? code - 1 : -1;
            code <<= 1;
        }
        maxcode[17] = INT32_MAX;
        return true;
    }

    // The whole-code entries of an AC table.
    void buildValued()
    {
        if (valuedBuilt)
            return;
        valuedBuilt = true;
        if (!valued)
            valued = std::make_unique<int32_t[]>(size_t(1) << kFastBits);
        for (uint32_t w = 0; w < (1u << kFastBits); ++w) {
            int length = 0;
            const int symbol = decode(w << (16 - kFastBits), &length);
            valued[w] = 0;
            if (symbol < 0 || length > kFastBits)
                continue;
            const int run = symbol >> 4, size = symbol & 15;
            if (size == 0) {
                if (run != 15) // end of block
                    valued[w] = int32_t(length | 1 << 8);
                continue;
            }
            if (length + size > kFastBits)
                continue;
            const int raw = int((w >> (kFastBits - length - size)) & ((1u << size) - 1));
            const int value = raw < (1 << (size - 1)) ? raw - (1 << size) + 1 : raw;
            valued[w] = int32_t(uint32_t(value) << 16) | int32_t((length + size) | run << 4);
        }
    }

    // The bulk-skip entries of an AC table.
    void buildSkip()
    {
        if (skipBuilt)
            return;
        skipBuilt = true;
        if (!skip)
            skip = std::make_unique<uint16_t[]>(size_t(1) << kSkipBits);
        for (uint32_t w = 0; w < (1u << kSkipBits); ++w) {
            int pos = 0, advance = 0;
            bool eob = false;
            while (pos < kSkipBits) {
                const int available = kSkipBits - pos;
                const uint32_t window = ((w << pos) & ((1u << kSkipBits) - 1)) << (16 - kSkipBits);
                int length = 0;
                const int symbol = decode(window, &length);
                if (symbol < 0 || length > available)
                    break;
                const int run = symbol >> 4, size = symbol & 15;
                if (length + size > available)
                    break;
                if (size == 0 && run != 15) { // end of block
                    pos += length;
                    eob = true;
                    break;
                }
                const int step = size ? run + 1 : 16;
                if (advance + step > 63)
                    break;
                pos += length + size;
                advance += step;
            }
            const int need = pos == 0 ? DCTSIZE2 : advance + (eob ? 1 : 0);
            skip[w] = uint16_t(pos | need << 4 | (eob ? 1 << 11 : 0));
        }
    }
};

// Reads the entropy-coded data through libjpeg's source, unstuffing 0xFF00
// and stopping at the first marker, after which it gives zero bits and
// counts them: data that needed them was cut short or damaged.
struct BitReader {
    j_decompress_ptr cinfo;
    const JOCTET *p = nullptr;
    size_t left = 0;
    uint64_t bits = 0; // left-aligned
    int count = 0;     // bits held
    int fake = 0;      // zero bits given after the marker (at the low end)
    bool marker = false;
    int markerCode = 0;

    explicit BitReader(j_decompress_ptr c) : cinfo(c), p(c->src->next_input_byte), left(c->src->bytes_in_buffer) {}

    JOCTET nextByte()
    {
        if (left == 0) {
            (*cinfo->src->fill_input_buffer)(cinfo);
            p = cinfo->src->next_input_byte;
            left = cinfo->src->bytes_in_buffer;
            if (left == 0)
                return 0xFF; // no data: reads as the start of a marker
        }
        --left;
        return *p++;
    }

    // The code of the marker whose 0xFF was just read (fill bytes skipped).
    int markerAfterFF()
    {
        JOCTET c = nextByte();
        for (int guard = 0; c == 0xFF && guard < 1 << 16; ++guard)
            c = nextByte();
        return c;
    }

    // At least 32 bits held, so a code and its value bits can be taken.
    void ensure()
    {
        if (Q_UNLIKELY(count < 32))
            refill();
    }

    void refill()
    {
        while (count <= 56) {
            if (marker) {
                count += 8;
                fake += 8;
                continue;
            }
            if (left >= 8) {
                const uint64_t word = qFromBigEndian<quint64>(p);
                const uint64_t inverted = ~word;
                if (((inverted - 0x0101010101010101ull) & ~inverted & 0x8080808080808080ull) == 0) {
                    // No 0xFF among the next 8 bytes: take as many as fit.
                    const int bytes = (64 - count) >> 3;
                    const int keep = count + 8 * bytes;
                    uint64_t add = word >> count;
                    if (keep < 64)
                        add &= ~((uint64_t(1) << (64 - keep)) - 1);
                    bits |= add;
                    count = keep;
                    p += bytes;
                    left -= size_t(bytes);
                    continue;
                }
            }
            const JOCTET b = nextByte();
            if (b == 0xFF) {
                const int c = markerAfterFF();
                if (c != 0) {
                    marker = true;
                    markerCode = c;
                    continue;
                }
            }
            bits |= uint64_t(b) << (56 - count);
            count += 8;
        }
    }

    uint32_t peek16() const { return uint32_t(bits >> 48); }
    uint32_t peek(int n) const { return uint32_t(bits >> (64 - n)); }
    void consume(int n)
    {
        bits <<= n;
        count -= n;
    }
    // The next n bits (n 1..16) as a signed coefficient value.
    int take(int n)
    {
        const int v = int(peek(n));
        consume(n);
        return v < (1 << (n - 1)) ? v - (1 << n) + 1 : v;
    }
    bool readPastData() const { return fake > count; }

    // Passes a restart marker, which must be the expected one after at
    // most the padding bits of the last byte.
    bool restart(int number)
    {
        if (readPastData() || count - fake >= 8)
            return false;
        if (!marker) {
            if (nextByte() != 0xFF)
                return false;
            markerCode = markerAfterFF();
        }
        if (markerCode != JPEG_RST0 + (number & 7))
            return false;
        marker = false;
        bits = 0;
        count = 0;
        fake = 0;
        return true;
    }
};

// The coefficients that reach the 2 x 2 quarter averages of a block: rows
// and columns 0, 1, 3, 5 and 7 (the quarter sums of the other cosines are 0).
constexpr int kQuarterTerms = 5;
constexpr int8_t kQuarterIndex[DCTSIZE] = {0, 1, -1, 2, -1, 3, -1, 4};
constexpr int kWeightBits = 14;

struct DcScan {
    Huffman dc[NUM_HUFF_TBLS];
    Huffman ac[NUM_HUFF_TBLS];
    std::vector<uint8_t> plane[3]; // the 1/8-scale values of each component
    // weight[q][t]: the share of term t's cosine in the average of quarter q
    // (0 the first half of the block, 1 the second) along one direction, in
    // units of 2^-kWeightBits.
    int64_t weight[2][kQuarterTerms];
    // For each coded position: the term it is (row * kQuarterTerms + column)
    // or -1 when it reaches no quarter average.
    int8_t termAt[DCTSIZE2];
};

enum class ScanOutcome { NotTried, Done, Failed };

// The 8-bit sample libjpeg's 1 x 1 inverse DCT gives for a dequantised DC
// coefficient (its range table, wrapping as libjpeg's does for values no
// real picture has).
uint8_t dcSample(int dequantised)
{
    const int t = ((dequantised + 4) >> 3) & 1023;
    if (t < 128)
        return uint8_t(t + 128);
    if (t < 512)
        return 255;
    if (t < 896)
        return 0;
    return uint8_t(t - 896);
}

uint8_t clampSample(int v)
{
    return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// True when the scan can decode this picture: one baseline Huffman scan of
// all components, grey or YCbCr with the luma sampled 1 or 2 times each way
// and the colour once per MCU.
bool scanApplies(const jpeg_decompress_struct &cinfo)
{
    if (cinfo.progressive_mode || cinfo.arith_code || cinfo.data_precision != 8)
        return false;
    if (cinfo.Ss != 0 || cinfo.Se != DCTSIZE2 - 1 || cinfo.Ah != 0 || cinfo.Al != 0)
        return false;
    if (cinfo.comps_in_scan != cinfo.num_components)
        return false;
    if (cinfo.num_components == 1)
        return cinfo.jpeg_color_space == JCS_GRAYSCALE && cinfo.cur_comp_info[0] == &cinfo.comp_info[0];
    if (cinfo.num_components != 3 || cinfo.jpeg_color_space != JCS_YCbCr)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (cinfo.cur_comp_info[i] != &cinfo.comp_info[i])
            return false;
    }
    const jpeg_component_info &y = cinfo.comp_info[0];
    if (y.h_samp_factor < 1 || y.h_samp_factor > 2 || y.v_samp_factor < 1 || y.v_samp_factor > 2)
        return false;
    for (int i = 1; i < 3; ++i) {
        if (cinfo.comp_info[i].h_samp_factor != 1 || cinfo.comp_info[i].v_samp_factor != 1)
            return false;
    }
    return cinfo.max_h_samp_factor == y.h_samp_factor && cinfo.max_v_samp_factor == y.v_samp_factor;
}

// Reads a block's DC difference into *predictor.
inline bool scanDc(BitReader &in, const Huffman &dc, int *predictor)
{
    in.ensure();
    int length = 0;
    const int size = dc.decode(in.peek16(), &length);
    if (size < 0)
        return false;
    in.consume(length);
    if (size)
        *predictor = int(unsigned(*predictor) + unsigned(in.take(size)));
    return true;
}

// Decodes one block: its DC difference added to *predictor, the rest skipped.
inline bool scanBlock(BitReader &in, const Huffman &dc, const Huffman &ac, int *predictor)
{
    if (!scanDc(in, dc, predictor))
        return false;
    int k = 1;
    while (k < DCTSIZE2) {
        in.ensure();
        const uint32_t e = ac.skip[in.peek(kSkipBits)];
        const int need = int(e >> 4) & 127;
        if (k + need <= DCTSIZE2) {
            in.consume(int(e & 15));
            k += need + 63 * int(e >> 11); // past the end after an end of block
            continue;
        }
        int length = 0;
        const int symbol = ac.decode(in.peek16(), &length);
        if (symbol < 0)
            return false;
        const int run = symbol >> 4, bits = symbol & 15;
        in.consume(length + bits);
        if (bits)
            k += run + 1;
        else if (run == 15)
            k += 16;
        else
            break;
    }
    return true;
}

// Decodes one block keeping the coefficients of rows and columns 0, 1, 3,
// 5, 7 (dequantised, as terms[row][column] of kQuarterIndex).
inline bool scanBlockTerms(BitReader &in, const Huffman &dc, const Huffman &ac, const int8_t *termAt,
                           int *predictor, const UINT16 *quant, int terms[kQuarterTerms][kQuarterTerms],
                           unsigned *rowsUsed)
{
    if (!scanDc(in, dc, predictor))
        return false;
    std::memset(terms, 0, sizeof(int) * kQuarterTerms * kQuarterTerms);
    terms[0][0] = int(int16_t(*predictor)) * quant[0];
    *rowsUsed = 1;
    for (int k = 1; k < DCTSIZE2; ++k) {
        in.ensure();
        int value = 0;
        const int32_t whole = ac.valued[in.peek(kFastBits)];
        if (whole) {
            in.consume(whole & 15);
            if (whole & (1 << 8))
                break; // end of block
            k += (whole >> 4) & 15;
            value = whole >> 16;
        } else {
            int length = 0;
            const int symbol = ac.decode(in.peek16(), &length);
            if (symbol < 0)
                return false;
            in.consume(length);
            const int run = symbol >> 4, bits = symbol & 15;
            if (!bits) {
                if (run != 15)
                    break; // end of block
                k += 15;
                continue;
            }
            k += run;
            value = in.take(bits);
        }
        // libjpeg puts a value past the block's end at its last coefficient.
        const int position = k < DCTSIZE2 ? k : DCTSIZE2 - 1;
        const int term = termAt[position];
        if (term >= 0) {
            terms[term / kQuarterTerms][term % kQuarterTerms] = int(int16_t(value)) * quant[kZigzag[position]];
            *rowsUsed |= 1u << (term / kQuarterTerms);
        }
    }
    return true;
}

// The block's four quarter averages as samples, at out[0], out[1] (first
// row) and out[stride], out[stride + 1].
void quarterSamples(const DcScan &scan, const int terms[kQuarterTerms][kQuarterTerms], unsigned rowsUsed,
                    uint8_t *out, size_t stride)
{
    if (rowsUsed == 1) {
        bool flat = true;
        for (int u = 1; u < kQuarterTerms; ++u)
            flat = flat && terms[0][u] == 0;
        if (flat) { // the DC alone: all four quarters alike
            const int v = ((terms[0][0] + 4) >> 3) + 128;
            out[0] = out[1] = out[stride] = out[stride + 1] = clampSample(v);
            return;
        }
    }
    int64_t rows[2][kQuarterTerms] = {};
    for (int v = 0; v < kQuarterTerms; ++v) {
        if (!(rowsUsed & (1u << v)))
            continue;
        const int64_t w0 = scan.weight[0][v], w1 = scan.weight[1][v];
        for (int u = 0; u < kQuarterTerms; ++u) {
            rows[0][u] += w0 * terms[v][u];
            rows[1][u] += w1 * terms[v][u];
        }
    }
    constexpr int shift = 2 * kWeightBits;
    for (int qy = 0; qy < 2; ++qy) {
        for (int qx = 0; qx < 2; ++qx) {
            int64_t sum = 0;
            for (int u = 0; u < kQuarterTerms; ++u)
                sum += scan.weight[qx][u] * rows[qy][u];
            const int64_t value = ((sum + (int64_t(1) << (shift - 1))) >> shift) + 128;
            out[size_t(qy) * stride + size_t(qx)] = uint8_t(value < 0 ? 0 : value > 255 ? 255 : value);
        }
    }
}

void setQuarterWeights(DcScan &scan)
{
    const int frequency[kQuarterTerms] = {0, 1, 3, 5, 7};
    for (int q = 0; q < 2; ++q) {
        for (int t = 0; t < kQuarterTerms; ++t) {
            const int u = frequency[t];
            const double scale = (u == 0 ? std::numbers::sqrt2 / 2 : 1.0) / 2;
            double sum = 0;
            for (int x = 4 * q; x < 4 * q + 4; ++x)
                sum += scale * std::cos((2 * x + 1) * u * std::numbers::pi / 16);
            scan.weight[q][t] = int64_t(std::lround(sum / 4 * (1 << kWeightBits)));
        }
    }
    for (int k = 0; k < DCTSIZE2; ++k) {
        const int row = kQuarterIndex[kZigzag[k] / DCTSIZE], column = kQuarterIndex[kZigzag[k] % DCTSIZE];
        scan.termAt[k] = int8_t(row >= 0 && column >= 0 ? row * kQuarterTerms + column : -1);
    }
}

// The picture at 1/8 scale from the block averages into image (already
// made at libjpeg's 1/8 output size). Failed once it has read data that
// libjpeg must then read again from the start.
ScanOutcome scanAverages(jpeg_decompress_struct &cinfo, DcScan &scan, QImage &image)
{
    const int components = cinfo.num_components;
    for (int i = 0; i < components; ++i) {
        const jpeg_component_info &c = cinfo.comp_info[i];
        if (c.dc_tbl_no < 0 || c.dc_tbl_no >= NUM_HUFF_TBLS || c.ac_tbl_no < 0 || c.ac_tbl_no >= NUM_HUFF_TBLS
            || c.quant_tbl_no < 0 || c.quant_tbl_no >= NUM_QUANT_TBLS || !cinfo.quant_tbl_ptrs[c.quant_tbl_no])
            return ScanOutcome::NotTried;
    }
    bool builtDc[NUM_HUFF_TBLS] = {}, builtAc[NUM_HUFF_TBLS] = {};
    for (int i = 0; i < components; ++i) {
        const jpeg_component_info &c = cinfo.comp_info[i];
        if (!builtDc[c.dc_tbl_no]) {
            if (!scan.dc[c.dc_tbl_no].build(cinfo.dc_huff_tbl_ptrs[c.dc_tbl_no], true))
                return ScanOutcome::NotTried;
            builtDc[c.dc_tbl_no] = true;
        }
        if (!builtAc[c.ac_tbl_no]) {
            if (!scan.ac[c.ac_tbl_no].build(cinfo.ac_huff_tbl_ptrs[c.ac_tbl_no], false))
                return ScanOutcome::NotTried;
            builtAc[c.ac_tbl_no] = true;
        }
    }

    const int width = int(cinfo.image_width), height = int(cinfo.image_height);
    const int hY = components == 1 ? 1 : cinfo.comp_info[0].h_samp_factor;
    const int vY = components == 1 ? 1 : cinfo.comp_info[0].v_samp_factor;
    // 4:2:0 colour comes as 2 x 2 values per block, the others as one.
    const bool quarters = hY == 2 && vY == 2;
    const int mcusPerRow = (width + 8 * hY - 1) / (8 * hY);
    const int mcuRows = (height + 8 * vY - 1) / (8 * vY);
    const size_t lumaStride = size_t(mcusPerRow) * size_t(hY);
    const size_t chromaStride = quarters ? lumaStride : size_t(mcusPerRow);
    scan.plane[0].assign(lumaStride * size_t(mcuRows * vY), 0);
    for (int i = 1; i < components; ++i)
        scan.plane[i].assign(chromaStride * size_t(quarters ? mcuRows * 2 : mcuRows), 0);
    if (quarters)
        setQuarterWeights(scan);
    for (int i = 0; i < components; ++i) {
        if (quarters && i > 0)
            scan.ac[cinfo.comp_info[i].ac_tbl_no].buildValued();
        else
            scan.ac[cinfo.comp_info[i].ac_tbl_no].buildSkip();
    }

    int quant0[3], predictor[3] = {0, 0, 0};
    const UINT16 *quant[3];
    const Huffman *dcTable[3], *acTable[3];
    for (int i = 0; i < components; ++i) {
        const jpeg_component_info &c = cinfo.comp_info[i];
        quant[i] = cinfo.quant_tbl_ptrs[c.quant_tbl_no]->quantval;
        quant0[i] = quant[i][0];
        dcTable[i] = &scan.dc[c.dc_tbl_no];
        acTable[i] = &scan.ac[c.ac_tbl_no];
    }
    const auto sample = [&](int i) { return dcSample(int(int16_t(predictor[i])) * quant0[i]); };

    BitReader in(&cinfo);
    const int restartInterval = int(cinfo.restart_interval);
    int untilRestart = restartInterval, restartNumber = 0;
    int terms[kQuarterTerms][kQuarterTerms];
    unsigned rowsUsed = 0;
    for (int my = 0; my < mcuRows; ++my) {
        for (int mx = 0; mx < mcusPerRow; ++mx) {
            if (restartInterval) {
                if (untilRestart == 0) {
                    if (!in.restart(restartNumber++))
                        return ScanOutcome::Failed;
                    untilRestart = restartInterval;
                    predictor[0] = predictor[1] = predictor[2] = 0;
                }
                --untilRestart;
            }
            uint8_t *luma = scan.plane[0].data() + size_t(my * vY) * lumaStride + size_t(mx * hY);
            for (int by = 0; by < vY; ++by) {
                for (int bx = 0; bx < hY; ++bx) {
                    if (!scanBlock(in, *dcTable[0], *acTable[0], &predictor[0]))
                        return ScanOutcome::Failed;
                    luma[size_t(by) * lumaStride + size_t(bx)] = sample(0);
                }
            }
            for (int i = 1; i < components; ++i) {
                if (quarters) {
                    if (!scanBlockTerms(in, *dcTable[i], *acTable[i], scan.termAt, &predictor[i], quant[i], terms,
                                        &rowsUsed))
                        return ScanOutcome::Failed;
                    quarterSamples(scan, terms, rowsUsed,
                                   scan.plane[i].data() + size_t(2 * my) * chromaStride + size_t(2 * mx),
                                   chromaStride);
                } else {
                    if (!scanBlock(in, *dcTable[i], *acTable[i], &predictor[i]))
                        return ScanOutcome::Failed;
                    scan.plane[i][size_t(my) * chromaStride + size_t(mx)] = sample(i);
                }
            }
        }
        if (in.readPastData())
            return ScanOutcome::Failed;
    }

    // libjpeg's YCbCr to RGB tables (16-bit fixed point, rounded the same way).
    const auto fix = [](double x) { return int32_t(x * 65536.0 + 0.5); };
    const int32_t crR = fix(1.40200), cbB = fix(1.77200), cbG = fix(0.34414), crG = fix(0.71414);
    const int w = image.width(), h = image.height();
    const int chromaStepX = quarters ? 1 : hY, chromaStepY = quarters ? 1 : vY;
    for (int y = 0; y < h; ++y) {
        QRgb *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        const uint8_t *lumaRow = scan.plane[0].data() + size_t(y) * lumaStride;
        if (components == 1) {
            for (int x = 0; x < w; ++x)
                out[x] = qRgb(lumaRow[x], lumaRow[x], lumaRow[x]);
            continue;
        }
        const size_t chromaRow = size_t(y / chromaStepY) * chromaStride;
        const uint8_t *cbRow = scan.plane[1].data() + chromaRow;
        const uint8_t *crRow = scan.plane[2].data() + chromaRow;
        for (int x = 0; x < w; ++x) {
            const int luma = lumaRow[x];
            const int cb = cbRow[x / chromaStepX] - 128, cr = crRow[x / chromaStepX] - 128;
            const int r = luma + int((crR * cr + 32768) >> 16);
            const int g = luma + int((-cbG * cb + 32768 - crG * cr) >> 16);
            const int b = luma + int((cbB * cb + 32768) >> 16);
            out[x] = qRgb(clampSample(r), clampSample(g), clampSample(b));
        }
    }
    return ScanOutcome::Done;
}

// Everything the decode touches lives here, on the heap and allocated before
// setjmp, so a longjmp from libjpeg leaves no C++ object half-made.
struct State {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    bool created = false;
    QImage image;
    // Rows go through the strip when they need converting (CMYK) or placing
    // (a turned picture is decoded straight into its upright place, so that
    // a large picture is held once, not twice).
    bool cmyk = false;
    bool placeUpright = false;
    int orientation = 1;
    std::vector<JSAMPLE> strip;
    int stripStart = 0; // the stored row the strip begins with
    QByteArray icc;
    QByteArray exif;
    QSize storedSize;
    std::unique_ptr<FileSource> file; // reading from a file, else from memory
    bool scanAllowed = true;          // block averages may be read at 1/8 scale
    ScanOutcome scan = ScanOutcome::NotTried;
    ~State()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
    }
};

constexpr int kGrey = 0x80;

// EXIF orientation (1..8) applied to the stored pixels gives the upright picture.
QImage upright(const QImage &image, int orientation)
{
    switch (orientation) {
    case 2: return image.mirrored(true, false);
    case 3: return image.mirrored(true, true);
    case 4: return image.mirrored(false, true);
    case 5: return image.mirrored(false, true).transformed(QTransform().rotate(90));
    case 6: return image.transformed(QTransform().rotate(90));
    case 7: return image.mirrored(true, false).transformed(QTransform().rotate(90));
    case 8: return image.transformed(QTransform().rotate(270));
    default: return image;
    }
}

bool turnsSideways(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The smallest M/8 scale whose output still covers the box, so the final
// smooth scaling by the caller always reduces.
int scaleFor(QSize stored, QSize box)
{
    const QSize fitted = fitInside(stored, box);
    for (int m = 1; m < 8; ++m) {
        const qint64 w = (qint64(stored.width()) * m + 7) / 8;
        const qint64 h = (qint64(stored.height()) * m + 7) / 8;
        if (w >= fitted.width() && h >= fitted.height())
            return m;
    }
    return 8;
}

// Rows decoded at once into the strip: 16 rows of a turned picture become
// runs of 16 pixels, a cache line, in each row of the upright picture.
constexpr int kStripRows = 16;

bool usesStrip(const State &s)
{
    return s.cmyk || s.placeUpright;
}

// Writes n stored rows (stride pixels apart, starting at stored row y0) of a
// picture stored w x h to their places in the upright picture out.
void placeRows(QImage &out, const QRgb *rows, size_t stride, int y0, int n, int w, int h, int orientation)
{
    switch (orientation) {
    case 2: case 3: case 4:
        for (int i = 0; i < n; ++i) {
            const int y = y0 + i;
            QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(orientation == 2 ? y : h - 1 - y));
            const QRgb *src = rows + size_t(i) * stride;
            if (orientation == 4)
                std::copy(src, src + w, dst);
            else
                std::reverse_copy(src, src + w, dst);
        }
        return;
    case 5: case 6: case 7: case 8: {
        // Stored (x, y) goes to row x (5, 6) or w - 1 - x (7, 8), column y
        // (5, 8) or h - 1 - y (6, 7). Blocks of 8 stored columns at a time:
        // each upright row gets its n pixels while the strip's lines are hot.
        const bool rowFromEnd = orientation == 7 || orientation == 8;
        const bool columnFromEnd = orientation == 6 || orientation == 7;
        uchar *const base = out.bits();
        const qsizetype bytesPerLine = out.bytesPerLine();
        const int firstColumn = columnFromEnd ? h - y0 - n : y0;
        for (int x0 = 0; x0 < w; x0 += 8) {
            const int x1 = qMin(w, x0 + 8);
            for (int x = x0; x < x1; ++x) {
                QRgb *dst = reinterpret_cast<QRgb *>(base + (rowFromEnd ? w - 1 - x : x) * bytesPerLine) + firstColumn;
                const QRgb *src = rows + x;
                if (columnFromEnd) {
                    for (int i = 0; i < n; ++i)
                        dst[n - 1 - i] = src[size_t(i) * stride];
                } else {
                    for (int i = 0; i < n; ++i)
                        dst[i] = src[size_t(i) * stride];
                }
            }
        }
        return;
    }
    default:
        for (int i = 0; i < n; ++i)
            std::copy(rows + size_t(i) * stride, rows + size_t(i) * stride + w,
                      reinterpret_cast<QRgb *>(out.scanLine(y0 + i)));
    }
}

// Converts and places the strip's rows from stripStart up to stored row end.
void flushStrip(State &s, int end)
{
    const int w = int(s.cinfo.output_width), h = int(s.cinfo.output_height);
    const int n = end - s.stripStart;
    if (n <= 0)
        return;
    auto *rows = reinterpret_cast<QRgb *>(s.strip.data());
    if (s.cmyk) {
        // Adobe writes CMYK inverted (0 = full ink), as nearly all CMYK JPEGs
        // are. Each 4-byte pixel becomes its RGB word in place.
        JSAMPLE *in = s.strip.data();
        for (size_t i = 0; i < size_t(n) * size_t(w); ++i, in += 4) {
            const int k = in[3];
            rows[i] = qRgb(k * in[0] / 255, k * in[1] / 255, k * in[2] / 255);
        }
    }
    placeRows(s.image, rows, size_t(w), s.stripStart, n, w, h, s.placeUpright ? s.orientation : 1);
    s.stripStart = end;
}

// Reads the header and, when the size is acceptable, the pixels. Returns
// false when libjpeg gave up (err.message says why); a picture refused before
// its pixels (size, memory) leaves *refused failed. Only plain values and
// objects owned by s are touched between setjmp and the end.
bool run(State &s, const QByteArray &data, const Limits &limits, DecodeResult *refused, int *orientation)
{
    jpeg_decompress_struct &cinfo = s.cinfo;
    cinfo.err = jpeg_std_error(&s.err.pub);
    s.err.pub.error_exit = errorExit;
    s.err.pub.emit_message = emitMessage;
    if (setjmp(s.err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    s.created = true;
    if (s.file)
        useFileSource(&cinfo, *s.file);
    else
        jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                     static_cast<unsigned long>(data.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xFFFF); // EXIF
    jpeg_save_markers(&cinfo, JPEG_APP0 + 2, 0xFFFF); // ICC profile
    jpeg_read_header(&cinfo, TRUE);
    s.err.phase = Phase::Decoding;

    for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
        if (m->marker == JPEG_APP0 + 1 && m->data_length > 6 && memcmp(m->data, "Exif\0\0", 6) == 0) {
            s.exif = QByteArray(reinterpret_cast<const char *>(m->data) + 6, qsizetype(m->data_length) - 6);
            break;
        }
    }
    *orientation = exifOrientation(s.exif);
    s.storedSize = QSize(int(cinfo.image_width), int(cinfo.image_height));
    const QSize uprightSize = turnsSideways(*orientation) ? s.storedSize.transposed() : s.storedSize;
    if (!checkSize(*refused, uprightSize, limits))
        return true;

    JOCTET *iccData = nullptr;
    unsigned int iccLength = 0;
    if (jpeg_read_icc_profile(&cinfo, &iccData, &iccLength) && iccData) {
        s.icc = QByteArray(reinterpret_cast<const char *>(iccData), qsizetype(iccLength));
        free(iccData);
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
#else
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_XRGB;
#endif
    if (limits.thumbnailBox.isValid()) {
        const QSize box = turnsSideways(*orientation) ? limits.thumbnailBox.transposed() : limits.thumbnailBox;
        cinfo.scale_num = unsigned(scaleFor(s.storedSize, box));
        cinfo.scale_denom = 8;
        cinfo.dct_method = JDCT_IFAST; // fine for thumbnails, and faster
        cinfo.do_fancy_upsampling = FALSE;
    }
    jpeg_calc_output_dimensions(&cinfo);
    const int w = int(cinfo.output_width), h = int(cinfo.output_height);
    const bool scanning = s.scanAllowed && cinfo.scale_num == 1 && cinfo.scale_denom == 8 && scanApplies(cinfo);
    s.cmyk = cmyk;
    s.orientation = *orientation;
    s.placeUpright = !scanning && *orientation != 1;
    s.image = turnsSideways(*orientation) && s.placeUpright ? QImage(h, w, QImage::Format_RGB32)
                                                            : QImage(w, h, QImage::Format_RGB32);
    if (s.image.isNull()) {
        fail(*refused, DecodeOutcome::NoMemory, QCoreApplication::translate("Codec", "not enough memory for the picture"));
        return true;
    }
    if (usesStrip(s))
        s.strip.resize(size_t(w) * 4 * kStripRows);
    if (scanning) {
        // Per thread, kept: the tables of the last pictures are built already.
        thread_local std::unique_ptr<DcScan> scanData;
        if (!scanData)
            scanData = std::make_unique<DcScan>();
        s.scan = scanAverages(cinfo, *scanData, s.image);
        if (s.scan != ScanOutcome::NotTried)
            return true;
    }

    jpeg_start_decompress(&cinfo);
    const bool strip = usesStrip(s);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        const int want = strip ? qMin(kStripRows, h - y) : 1;
        JSAMPROW rows[kStripRows];
        for (int i = 0; i < want; ++i)
            rows[i] = strip ? s.strip.data() + size_t(i) * size_t(w) * 4
                            : reinterpret_cast<JSAMPROW>(s.image.scanLine(y + i));
        s.stripStart = y;
        // Rows read before libjpeg gives up inside this call are flushed by
        // the caller.
        if (jpeg_read_scanlines(&cinfo, rows, JDIMENSION(want)) == 0)
            break; // no progress: the rows left are filled in by the caller
        if (strip)
            flushStrip(s, int(cinfo.output_scanline));
    }
    // jpeg_finish_decompress is left out on purpose: it only reads up to the
    // end marker, and a file missing nothing but that marker is whole.
    return true;
}

// One decode of the data (or of state.file from its start). *retry is set
// when the block-average scan gave up halfway: the caller decodes again
// without it.
DecodeResult decodeOnce(State &stateRef, const QByteArray &data, const Limits &limits, bool *retry)
{
    DecodeResult result;
    State *state = &stateRef;
    DecodeResult refused;
    int orientation = 1;
    const bool finished = run(*state, data, limits, &refused, &orientation);
    *retry = state->scan == ScanOutcome::Failed;
    if (*retry)
        return result;
    const ErrorManager &err = state->err;
    if (state->storedSize.isValid())
        result.originalSize = turnsSideways(orientation) ? state->storedSize.transposed() : state->storedSize;
    if (!refused.error.isEmpty())
        return fail(result, refused.outcome, refused.error);
    const bool decoding = err.phase == Phase::Decoding && !state->image.isNull();
    const int rowsRead = !decoding ? 0
        : state->scan == ScanOutcome::Done ? state->image.height()
                                           : int(state->cinfo.output_scanline);
    if (decoding && usesStrip(*state))
        flushStrip(*state, rowsRead); // rows of a call libjpeg left halfway
    if ((err.dataLost && (rowsRead == 0 || err.endAtStart)) || (!finished && err.phase == Phase::Header && err.endOfFile)) {
        // Cut short or corrupt before its first rows: there is nothing to show.
        return failNothingRead(result);
    }
    if (rowsRead == 0)
        return fail(result, DecodeOutcome::Unreadable, QCoreApplication::translate("Codec", "not a readable JPEG picture: %1").arg(QString::fromLocal8Bit(err.message)));
    const int storedRows = int(state->cinfo.output_height);
    if (rowsRead < storedRows) {
        // The rows that could not be read show grey, in their upright place.
        const int w = int(state->cinfo.output_width);
        std::vector<QRgb> grey(size_t(w) * kStripRows, qRgb(kGrey, kGrey, kGrey));
        for (int y = rowsRead; y < storedRows; y += kStripRows) {
            placeRows(state->image, grey.data(), size_t(w), y, qMin(kStripRows, storedRows - y), w, storedRows,
                      state->placeUpright ? orientation : 1);
        }
    }
    QImage image = std::move(state->image);
    if (!finished || err.dataLost || rowsRead < storedRows)
        markDamaged(result);
    if (!state->icc.isEmpty()) {
        const QColorSpace space = QColorSpace::fromIccProfile(state->icc);
        if (space.isValid())
            image.setColorSpace(space);
    }
    result.image = state->placeUpright ? std::move(image) : upright(image, orientation);
    result.format = Format::Jpeg;
    result.icc = state->icc;
    result.iccRead = true;
    return succeed(result);
}

// Decodes from memory or, with file set, from the file's start.
DecodeResult decode(const QByteArray &data, QFile *file, const Limits &limits, bool allowScan)
{
    bool retry = false;
    for (const bool scanAllowed : {allowScan, false}) {
        auto state = std::make_unique<State>();
        state->scanAllowed = scanAllowed;
        if (file) {
            if (!file->seek(0))
                break;
            state->file = std::make_unique<FileSource>();
            state->file->file = file;
        }
        DecodeResult result = decodeOnce(*state, data, limits, &retry);
        if (!retry)
            return result;
    }
    return failure(DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "cannot read the file again"));
}

} // namespace

DecodeResult jpegDecode(const QByteArray &data, const Limits &limits)
{
    return decode(data, nullptr, limits, true);
}

DecodeResult jpegDecodeFile(const QString &path, const Limits &limits, bool *ioError, bool allowScan)
{
    *ioError = true;
    DecodeResult result;
    QFile file(path);
    // Unbuffered: the pieces go straight into the decoder's buffer.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fail(result, DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "cannot open the file: %1").arg(file.errorString()));
    if (file.size() > kMaxFileBytes)
        return fail(result, DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "the file is too large"));
    if (file.size() == 0)
        return fail(result, DecodeOutcome::CannotOpen, QCoreApplication::translate("Codec", "the file is empty"));
    *ioError = false;
    return decode(QByteArray(), &file, limits, allowScan);
}

} // namespace orvane::codec::detail
