#pragma once

#include <vector>

namespace ui {

// On the screen, in pixels.
struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ScreenPoint {
    int x = 0;
    int y = 0;

    bool operator==(const ScreenPoint &) const = default;
};

// How far the window manager's frame reaches out from a client area.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The top-left corner for client areas that open at one corner (the first
// one's), so that each of their frames lies inside the work area. They move
// together, by the least distance, and where they fit they stay. Along an axis
// on which the largest frame is longer than the area, the frames start at the
// area's edge.
ScreenPoint fitInside(const std::vector<ScreenRect> &clients, const FrameMargins &frame, const ScreenRect &area);

} // namespace ui
