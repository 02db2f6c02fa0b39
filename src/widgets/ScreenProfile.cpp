/*
 * Reads the ICC colour profile a desktop publishes for a screen as a property on the X server's
 * root window, and turns it into a cached sRGB-to-screen transform. screenIccProfile finds the
 * screen's place in QGuiApplication::screens(), builds the property name from it and reads the raw
 * bytes with readRootProperty. screenTransform keeps one result per screen index in a process-wide
 * cache, including a null result for screens without a usable profile. It hooks the application's
 * screen-added and screen-removed signals once, so that forgetScreenProfiles empties the cache
 * when the screen list changes. Builds without XCB return an empty profile and a null transform.
 */
#include "widgets/ScreenProfile.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#if defined(ORVANE_HAVE_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
// Defined only when the build asks for XCB and Qt itself was built with xcb; everything that talks
// to the X server below is compiled only then.
#define ORVANE_SCREEN_PROFILES_X11 1
#endif

namespace orvane {

namespace {

#ifdef ORVANE_SCREEN_PROFILES_X11
// The property's value as bytes (format 8), bounded; empty when absent, of
// another format, or too large.
QByteArray readRootProperty(xcb_connection_t *connection, const QByteArray &name)
{
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return {};
    // Every screen's property is read from the first root window; screens are told apart by the
    // property name, not by the root.
    const xcb_screen_iterator_t roots = xcb_setup_roots_iterator(setup);
    if (!roots.rem || !roots.data)
        return {};
    // only_if_exists is 1, so a name no client has interned comes back as XCB_ATOM_NONE and no new
    // atom is created on the server.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, uint16_t(name.size()), name.constData()), nullptr);
    if (!atom)
        return {};
    const xcb_atom_t property = atom->atom;
    std::free(atom);
    if (property == XCB_ATOM_NONE)
        return {}; // no client ever named it: nothing is set
    // One 32-bit unit more than a profile may have, to see one that is larger.
    constexpr uint32_t units = uint32_t(metadata::ScreenTransform::MaxProfileBytes / 4) + 1;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, roots.data->root, property, XCB_GET_PROPERTY_TYPE_ANY, 0, units),
        nullptr);
    if (!reply)
        return {};
    QByteArray bytes;
    const int length = xcb_get_property_value_length(reply);
    // bytes_after above zero means the server held back part of the value; that, a format other
    // than 8, an empty value or one over the limit all leave bytes empty.
    if (reply->format == 8 && reply->bytes_after == 0 && length > 0
        && length <= metadata::ScreenTransform::MaxProfileBytes)
        bytes = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    // xcb replies are malloc'ed and released with free; QByteArray copied the value first.
    std::free(reply);
    return bytes;
}
#endif

struct Cache {
    // Keyed by the screen's index in QGuiApplication::screens(). A stored null means the profile
    // was read and found missing or invalid, so the X server is not asked again.
    QHash<int, std::shared_ptr<const metadata::ScreenTransform>> transforms; // null: none
    // Guards the two signal connections so they are made only on the first call of
    // screenTransform.
    bool watching = false;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

QByteArray screenIccProfile(const QScreen *screen)
{
#ifdef ORVANE_SCREEN_PROFILES_X11
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !screen)
        return {};
    // Further screens have the profile under their number: _ICC_PROFILE_1, ...
    const int index = int(QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen)));
    if (index < 0)
        return {};
    const QByteArray name = index == 0 ? QByteArray("_ICC_PROFILE") : "_ICC_PROFILE_" + QByteArray::number(index);
    return readRootProperty(connection, name);
#else
    Q_UNUSED(screen);
    return {};
#endif
}

std::shared_ptr<const metadata::ScreenTransform> screenTransform(const QScreen *screen)
{
#ifdef ORVANE_SCREEN_PROFILES_X11
    if (!screen || !qGuiApp)
        return nullptr;
    Cache &c = cache();
    // The lambdas take qGuiApp as their context object, so they are disconnected when the
    // application object goes away.
    if (!c.watching) {
        c.watching = true;
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, [] { forgetScreenProfiles(); });
        QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, qGuiApp, [] { forgetScreenProfiles(); });
    }
    const int index = int(QGuiApplication::screens().indexOf(const_cast<QScreen *>(screen)));
    if (index < 0)
        return nullptr;
    const auto found = c.transforms.constFind(index);
    // A hit returns the cached result, which may be null, without touching the X server.
    if (found != c.transforms.cend())
        return *found;
    std::shared_ptr<const metadata::ScreenTransform> made;
    const QByteArray icc = screenIccProfile(screen);
    if (!icc.isEmpty()) {
        auto transform = std::make_shared<const metadata::ScreenTransform>(icc);
        if (transform->isValid())
            made = std::move(transform);
    }
    // Stored even when null, so screens without a profile are not asked again.
    c.transforms.insert(index, made);
    return made;
#else
    Q_UNUSED(screen);
    return nullptr;
#endif
}

void forgetScreenProfiles()
{
    // Only the cached transforms go; the signal connections stay. Callers still holding a
    // shared_ptr keep their transform alive.
    cache().transforms.clear();
}

} // namespace orvane
