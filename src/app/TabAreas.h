#pragma once
// The main window's tab areas, in tab order, and the models and doors they share.
class TOrvane1;
namespace orvane::models {
struct Models;
}

namespace orvane {

// Builds the areas on the window, binds the doors between them to the areas
// that own the actions, and binds the shell's upcalls (the stores opened
// and closed with the window). The models outlive the window.
void MakeTabAreas(TOrvane1 &window, models::Models &models);

} // namespace orvane
