// Pictures painted in the screen's colour profile under a real X server: the
// profile is published on the root window as colour managers do it, and the
// painted pixels of an sRGB picture are compared with ImageMagick's (matrix
// profile) or LittleCMS's transicc (lookup-table profile) conversion of it. Without a usable profile the pixels are
// painted exactly as they are.
#include "LookupTableProfiles.h"
#include "PixelCompare.h"
#include "widgets/ImageControl.h"
#include "widgets/ScreenProfile.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGui/qguiapplication_platform.h>

#include <gtest/gtest.h>
#include <xcb/xcb.h>


#include <cstdlib>

using namespace orvane;

namespace {

xcb_connection_t *x11()
{
    auto *native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

// Sets (or with an empty value removes) the profile property of the root
// window, as a colour manager would, and waits until the server has it.
void publishProfile(const QByteArray &name, const QByteArray &icc)
{
    xcb_connection_t *c = x11();
    ASSERT_NE(c, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    ASSERT_NE(atom, nullptr);
    if (icc.isEmpty())
        xcb_delete_property(c, root, atom->atom);
    else
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, atom->atom, XCB_ATOM_CARDINAL, 8, uint32_t(icc.size()),
                            icc.constData());
    std::free(atom);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip
    forgetScreenProfiles();
}

// The picture as a TImage paints it, one picture pixel per screen pixel.
QImage painted(const QImage &picture)
{
    TImage control;
    control.setWrapMode(TImage::WrapMode::Original);
    control.resize(picture.size());
    control.setBitmap(picture);
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using orvane::testing::largestDifference;

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QImage gradients()
{
    QImage picture(64, 8, QImage::Format_RGB32);
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 8; ++y)
            picture.setPixel(x, y, y < 4 ? qRgb(x * 4, 255 - x * 4, 30 + y * 40) : qRgb(0, 200, x * 4));
    return picture;
}


class ScreenColours : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!x11())
            GTEST_SKIP() << "needs the X11 platform (runs under Xvfb)";
    }
    void TearDown() override
    {
        if (x11()) {
            publishProfile("_ICC_PROFILE", {});
            publishProfile("_ICC_PROFILE_1", {});
        }
    }
};

} // namespace

TEST_F(ScreenColours, AnAdobeRgbScreenShowsSrgbPicturesAsImageMagicksConversion)
{
    const QString convert = QStandardPaths::findExecutable("convert-im6.q16");
    if (convert.isEmpty())
        GTEST_SKIP() << "ImageMagick is not installed";
    QTemporaryDir dir;
    const QImage picture = gradients();
    const QString plain = dir.filePath("plain.png"), reference = dir.filePath("reference.png");
    const QString srgb = dir.filePath("srgb.icc"), adobe = dir.filePath("adobe.icc");
    const QByteArray adobeIcc = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    ASSERT_TRUE(picture.save(plain, "PNG"));
    ASSERT_TRUE(writeBytes(srgb, QColorSpace(QColorSpace::SRgb).iccProfile()));
    ASSERT_TRUE(writeBytes(adobe, adobeIcc));
    // The first profile names the untagged picture's colours, the second converts.
    QProcess magick;
    magick.start(convert, {plain, "-profile", srgb, "-profile", adobe, reference});
    ASSERT_TRUE(magick.waitForFinished(60000));
    ASSERT_EQ(magick.exitCode(), 0) << magick.readAllStandardError().toStdString();
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(expected.isNull());
    ASSERT_GT(largestDifference(expected, picture), 10) << "the reference must differ from the picture";

    // Nothing published: today's pixels, exactly.
    publishProfile("_ICC_PROFILE", {});
    EXPECT_EQ(screenTransform(QGuiApplication::primaryScreen()), nullptr);
    EXPECT_EQ(painted(picture), picture);

    publishProfile("_ICC_PROFILE", adobeIcc);
    EXPECT_EQ(screenIccProfile(QGuiApplication::primaryScreen()), adobeIcc);
    EXPECT_LE(largestDifference(painted(picture), expected), 2);
    // A picture with transparency keeps it.
    QImage clear = picture.convertToFormat(QImage::Format_ARGB32);
    clear.setPixel(0, 0, qRgba(200, 100, 50, 40));
    const auto transform = screenTransform(QGuiApplication::primaryScreen());
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(qAlpha(transform->apply(clear).pixel(0, 0)), 40);

    // The profile is read once: a change shows only once profiles are read again.
    publishProfile("_ICC_PROFILE", adobeIcc);
    EXPECT_LE(largestDifference(painted(picture), expected), 2);
    xcb_connection_t *c = x11();
    {
        const QByteArray name = "_ICC_PROFILE";
        xcb_intern_atom_reply_t *atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
        ASSERT_NE(atom, nullptr);
        xcb_delete_property(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, atom->atom);
        std::free(atom);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    EXPECT_LE(largestDifference(painted(picture), expected), 2) << "kept, not read at every paint";
    forgetScreenProfiles();
    EXPECT_EQ(painted(picture), picture);

    // Another screen's profile is not this screen's.
    publishProfile("_ICC_PROFILE_1", adobeIcc);
    EXPECT_EQ(painted(picture), picture);
}

TEST_F(ScreenColours, AProfileThatCannotBeUsedLeavesThePixelsAsTheyAre)
{
    const QImage picture = gradients();
    const QByteArray adobe = QColorSpace(QColorSpace::AdobeRgb).iccProfile();
    QByteArray tooLarge = adobe;
    tooLarge.append(QByteArray(metadata::ScreenTransform::MaxProfileBytes, '\0'));
    const struct {
        const char *what;
        QByteArray icc;
    } cases[] = {
        {"sRGB itself", QColorSpace(QColorSpace::SRgb).iccProfile()},
        {"a damaged profile", adobe.left(adobe.size() / 2)},
        {"not a profile", QByteArray("not a colour profile at all")},
        {"larger than 4 MB", tooLarge},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.what);
        publishProfile("_ICC_PROFILE", one.icc);
        EXPECT_EQ(screenTransform(QGuiApplication::primaryScreen()), nullptr);
        EXPECT_EQ(painted(picture), picture);
    }
    EXPECT_TRUE(screenIccProfile(QGuiApplication::primaryScreen()).isEmpty()) << "an oversized property is not read";
}

// LittleCMS's own command-line converter (transicc, which works in floating
// point) is the reference for profiles Qt cannot use.
TEST_F(ScreenColours, ALookupTableScreenProfileShowsSrgbPicturesAsTransiccsConversion)
{
    const QString transicc = QStandardPaths::findExecutable("transicc");
    if (transicc.isEmpty())
        GTEST_SKIP() << "transicc (liblcms2-utils) is needed";
    const QByteArray icc = orvane::testing::lookupTableProfile(orvane::testing::LookupTableKind::Display);
    ASSERT_FALSE(icc.isEmpty());
    ASSERT_FALSE(QColorSpace::fromIccProfile(icc).isValid()) << "a profile Qt can use tests nothing here";
    QTemporaryDir dir;
    const QString profile = dir.filePath("screen.icc");
    ASSERT_TRUE(writeBytes(profile, icc));
    const QImage picture = gradients();
    QByteArray input;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            input += QByteArray::number(qRed(c)) + ' ' + QByteArray::number(qGreen(c)) + ' '
                     + QByteArray::number(qBlue(c)) + '\n';
        }
    QProcess lcms;
    lcms.start(transicc, {"-i*sRGB", "-o" + profile, "-t0", "-n"});
    ASSERT_TRUE(lcms.waitForStarted());
    lcms.write(input);
    lcms.closeWriteChannel();
    ASSERT_TRUE(lcms.waitForFinished(60000));
    ASSERT_EQ(lcms.exitCode(), 0);
    const QList<QByteArray> lines = lcms.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(lines.size(), picture.width() * picture.height());
    QImage expected(picture.size(), QImage::Format_RGB32);
    for (int i = 0; i < lines.size(); ++i) {
        const QList<QByteArray> v = lines[i].simplified().split(' ');
        ASSERT_EQ(v.size(), 3) << lines[i].toStdString();
        expected.setPixel(i % picture.width(), i / picture.width(),
                          qRgb(qRound(v[0].toDouble()), qRound(v[1].toDouble()), qRound(v[2].toDouble())));
    }
    ASSERT_GT(largestDifference(expected, picture), 10) << "the reference must differ from the picture";

    publishProfile("_ICC_PROFILE", icc);
    ASSERT_NE(screenTransform(QGuiApplication::primaryScreen()), nullptr);
    EXPECT_LE(largestDifference(painted(picture), expected), 2);
}

// A photo fitted into a smaller control is converted at the size it is
// painted, not at its own: the colours must be the same as at full size, at
// every size the control takes.
TEST_F(ScreenColours, APictureFittedSmallerShowsTheSameConvertedColours)
{
    // Blocks of one colour, 32 pixels wide: smoothing at a quarter size
    // keeps each block's middle its own colour.
    const QList<QRgb> colours = {qRgb(250, 20, 20), qRgb(20, 220, 40), qRgb(30, 40, 240), qRgb(200, 200, 60),
                                 qRgb(128, 128, 128), qRgb(10, 180, 200), qRgb(240, 120, 10), qRgb(90, 30, 160)};
    QImage picture(32 * int(colours.size()), 64, QImage::Format_RGB32);
    for (int i = 0; i < colours.size(); ++i)
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < 32; ++x)
                picture.setPixel(i * 32 + x, y, colours[i]);
    const QColorTransform toScreen = QColorSpace(QColorSpace::SRgb).transformationToColorSpace(QColorSpace::AdobeRgb);
    publishProfile("_ICC_PROFILE", QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    ASSERT_NE(screenTransform(QGuiApplication::primaryScreen()), nullptr);

    TImage control;
    control.setWrapMode(TImage::WrapMode::Fit);
    control.setBitmap(picture);
    for (const int divisor : {4, 2}) {
        SCOPED_TRACE(divisor);
        control.resize(picture.size() / divisor);
        const QImage shown = control.grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size() / divisor);
        const int block = 32 / divisor;
        for (int i = 0; i < colours.size(); ++i) {
            SCOPED_TRACE(i);
            const QRgb got = shown.pixel(i * block + block / 2, shown.height() / 2);
            const QRgb want = toScreen.map(colours[i]);
            EXPECT_LE(std::abs(qRed(got) - qRed(want)), 2);
            EXPECT_LE(std::abs(qGreen(got) - qGreen(want)), 2);
            EXPECT_LE(std::abs(qBlue(got) - qBlue(want)), 2);
        }
    }
}
