#pragma once
// The main window's tab areas, in tab order.
class TOrvane1;

namespace orvane {

void MakeTabAreas(TOrvane1 &window);

} // namespace orvane
