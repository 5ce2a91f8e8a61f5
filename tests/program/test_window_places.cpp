#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "program.h"
#include "ui/placement.h"

using ui::ScreenPoint;
using ui::ScreenRect;
using ui::WindowId;

namespace ui {
void PrintTo(const ScreenPoint &p, std::ostream *os)
{
    *os << p.x << "," << p.y;
}
} // namespace ui

namespace {

// openbox's usual frame: a 20 px title bar, 1 px sides and a 5 px bottom handle.
constexpr ui::FrameMargins Openbox{1, 20, 1, 5};

// Where each window's client area opens, as the shell asks at its first
// opening: together with the windows that share its place.
ScreenPoint opening(WindowId id, const ui::FrameMargins &frame, const ScreenRect &area)
{
    std::vector<ScreenRect> sharing;
    for (const ui::Rect &r : Program::sharingPlace(id))
        sharing.push_back({r.left / ui::TwipsPerPixel, r.top / ui::TwipsPerPixel, r.width / ui::TwipsPerPixel,
                           r.height / ui::TwipsPerPixel});
    return ui::fitInside(sharing, frame, area);
}

struct Desktop {
    std::string name;
    ScreenRect area;
    ScreenPoint main;  // also the preparation window's
    ScreenPoint board;
};

void PrintTo(const Desktop &d, std::ostream *os)
{
    *os << d.name;
}

class WindowPlaces : public ::testing::TestWithParam<Desktop> {};

TEST_P(WindowPlaces, EveryFrameOpensInsideTheWorkArea)
{
    const Desktop &d = GetParam();
    EXPECT_EQ(opening(WindowId::Main, Openbox, d.area), d.main);
    EXPECT_EQ(opening(WindowId::Preparation, Openbox, d.area), d.main);
    EXPECT_EQ(opening(WindowId::Results, Openbox, d.area), d.board);
}

// The frames, from the client places 170,264 (897 x 512 and 899 x 462) and
// 633,564 (366 x 274): 899 x 537 at 169,244, 901 x 487 at 169,244 and
// 368 x 299 at 632,544.
INSTANTIATE_TEST_SUITE_P(
    Desktops, WindowPlaces,
    ::testing::Values(
        // Room for all: the places are kept.
        Desktop{"Roomy", {0, 0, 1280, 1024}, {170, 264}, {633, 564}},
        // The main frame's bottom at 781 and the board's at 843 come up to 768.
        Desktop{"Laptop", {0, 0, 1366, 768}, {170, 264 - 13}, {633, 564 - 75}},
        // Also the wider preparation frame's right edge, at 1070, comes in to 1024.
        Desktop{"Narrow", {0, 0, 1024, 768}, {170 - 46, 264 - 13}, {633, 564 - 75}},
        // A taskbar 26 px high at the bottom.
        Desktop{"BottomPanel", {0, 0, 1366, 742}, {170, 264 - 39}, {633, 564 - 101}},
        // A panel 200 px wide on the left pushes the frames' left edges to 200.
        Desktop{"LeftPanel", {200, 0, 1080, 1024}, {170 + 31, 264}, {633, 564}},
        // 468 px below a top panel: the main frame (537) is higher than that and
        // starts at the area's top; the board still fits, moved up from 843.
        Desktop{"TooLow", {0, 300, 1024, 468}, {170 - 46, 300 + 20}, {633, 564 - 75}},
        // Narrower than any frame: each starts at the area's left edge.
        Desktop{"TooNarrow", {50, 0, 300, 1024}, {50 + 1, 264}, {50 + 1, 564}}),
    [](const auto &info) { return info.param.name; });

TEST(WindowPlaces, AFrameIsMovedOnlyAsFarAsItMust)
{
    const std::vector<ScreenRect> one{{100, 100, 200, 100}};
    const ui::FrameMargins none;
    // Off the left and top edges, then the right and bottom ones.
    EXPECT_EQ(ui::fitInside({{-30, -5, 200, 100}}, none, {0, 0, 800, 600}), (ScreenPoint{0, 0}));
    EXPECT_EQ(ui::fitInside({{700, 550, 200, 100}}, none, {0, 0, 800, 600}), (ScreenPoint{600, 500}));
    // Exactly as long as the area: it fills it.
    EXPECT_EQ(ui::fitInside(one, none, {0, 0, 200, 100}), (ScreenPoint{0, 0}));
    EXPECT_EQ(ui::fitInside(one, none, {0, 0, 300, 300}), (ScreenPoint{100, 100}));
    // The frame counts, not the client area: a 10 px handle below.
    EXPECT_EQ(ui::fitInside(one, {0, 0, 0, 10}, {0, 0, 300, 205}), (ScreenPoint{100, 95}));
}

} // namespace
