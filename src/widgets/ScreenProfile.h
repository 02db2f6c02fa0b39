#pragma once
// The colour profile of the screen a picture is shown on, where the desktop
// publishes one: on X11 the _ICC_PROFILE property of the root window
// (_ICC_PROFILE_1, _ICC_PROFILE_2, ... for further screens), as colour
// managers such as colord set it. Nothing elsewhere (Windows, Wayland, the
// offscreen platform) nor where no profile is set: pictures are then painted
// as the sRGB they are.
#include "engines/metadata/DisplayColours.h"

#include <QByteArray>

#include <memory>

class QScreen;

namespace orvane {

// The profile published for the screen, empty when there is none or it is
// larger than the 4 MB a profile may be. Reads the X server each time.
QByteArray screenIccProfile(const QScreen *screen);

// The transform from sRGB to the screen's profile, read once per screen and
// kept; null where the screen has no usable profile.
std::shared_ptr<const metadata::ScreenTransform> screenTransform(const QScreen *screen);

// Reads the profiles again at the next use (screens added or removed, or a
// colour manager that set a new profile).
void forgetScreenProfiles();

} // namespace orvane
