#include "ui/placement.h"

#include <algorithm>

namespace ui {

namespace {

// Where a frame of the given length starts along one axis: as wanted, else
// the nearest start that keeps it inside [areaStart, areaStart + areaLength).
int fitAlong(int wanted, int length, int areaStart, int areaLength)
{
    if (length >= areaLength)
        return areaStart;
    return std::clamp(wanted, areaStart, areaStart + areaLength - length);
}

} // namespace

ScreenPoint fitInside(const std::vector<ScreenRect> &clients, const FrameMargins &frame, const ScreenRect &area)
{
    if (clients.empty())
        return {};
    // They share the corner, so the largest width and height bound them all.
    int width = 0;
    int height = 0;
    for (const ScreenRect &c : clients) {
        width = std::max(width, c.width);
        height = std::max(height, c.height);
    }
    const ScreenRect &first = clients.front();
    const int left = fitAlong(first.x - frame.left, frame.left + width + frame.right, area.x, area.width);
    const int top = fitAlong(first.y - frame.top, frame.top + height + frame.bottom, area.y, area.height);
    return {left + frame.left, top + frame.top};
}

} // namespace ui
