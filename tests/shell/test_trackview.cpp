#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "shell/trackview.h"

namespace {

// A 100 × 100 pixel inner area inside the 2 px border.
class TrackViewTest : public ::testing::Test {
protected:
    TrackViewTest() { view.resize(100 + 2 * shell::TrackView::Border, 100 + 2 * shell::TrackView::Border); }

    // A pixel of the inner area, (0, 0) being its top-left corner.
    bool black(int x, int y)
    {
        // Each call renders the widget afresh, so the tests can draw and look without a refresh in
        // between. A pixel counts only when it is pure black.
        const int b = shell::TrackView::Border;
        return view.grab().toImage().pixelColor(x + b, y + b) == QColor(Qt::black);
    }

    ui::Track track;
    shell::TrackView view{track};
};

TEST_F(TrackViewTest, WhiteInsideASunkenBorder)
{
    track.setScale(0, 0, 100, 100);
    const QImage shot = view.grab().toImage();
    // With a 2 pixel border, 0 and 1 lie on the border, 2 is the first inner pixel and 101 the
    // last.
    for (int i : {0, 1})
        EXPECT_NE(shot.pixelColor(i, i), QColor(Qt::white)) << i;
    for (QPoint p : {QPoint(2, 2), QPoint(52, 52), QPoint(101, 101)})
        EXPECT_EQ(shot.pixelColor(p), QColor(Qt::white)) << p.x();
}

TEST_F(TrackViewTest, UserScaleMapsOntoTheInnerArea)
{
    struct Case {
        double top, bottom; // the scale's y at the top and bottom edges
        double lineY;       // a horizontal line across the track
        int row;            // where it must be drawn
    };
    // y downwards, and y upwards as on the race track.
    for (const Case &c : {Case{0, 100, 10, 10}, Case{100, 0, 90, 10}, Case{70, 0, 10, 86}}) {
        SCOPED_TRACE(c.lineY);
        // A y lands at its share of the way from top to bottom: 10 on the scale from 70 to 0 is
        // (70 - 10) / 70 * 100 = 85.7, drawn in row 86. Across, 250 of 1000 is column 25.
        track.setScale(0, c.top, 1000, c.bottom);
        track.clear();
        track.line(0, c.lineY, 1000, c.lineY);
        track.line(250, c.top, 250, c.bottom);
        // Column 50 is clear of the vertical line and row 40 of the horizontal one, so each check
        // meets one line only. The neighbouring pixels pin down its exact place.
        EXPECT_TRUE(black(50, c.row));
        EXPECT_FALSE(black(50, c.row - 1));
        EXPECT_FALSE(black(50, c.row + 1));
        EXPECT_TRUE(black(25, 40));
        EXPECT_FALSE(black(24, 40));
    }
}

TEST_F(TrackViewTest, CircleRadiusIsMeasuredAlongXAndDrawnRound)
{
    // Two x units per pixel, one y unit per pixel: radius 40 is 20 pixels both ways.
    track.setScale(0, 0, 200, 100);
    track.circle(100, 50, 40);
    for (QPoint p : {QPoint(30, 50), QPoint(70, 50), QPoint(50, 30), QPoint(50, 70)})
        EXPECT_TRUE(black(p.x(), p.y())) << p.x() << "," << p.y();
    // Not filled, and not 40 pixels high.
    for (QPoint p : {QPoint(50, 50), QPoint(50, 40), QPoint(50, 10), QPoint(50, 90)})
        EXPECT_FALSE(black(p.x(), p.y())) << p.x() << "," << p.y();
}

// What the track shows must not depend on whether it keeps copies of what was
// drawn again: each sequence is compared with every one of its drawings painted
// in order.
struct DrawStep {
    enum Kind { Lanes, Circle, Line, Clear } kind;
    double a = 0, b = 0, c = 0, d = 0; // a circle's x, y and radius; a line's ends
};

// The name also becomes part of the test's name, so it has to be unique and free of spaces and
// punctuation.
struct DrawingCase {
    const char *name;
    std::vector<DrawStep> steps;
};

void PrintTo(const DrawingCase &c, std::ostream *os)
{
    *os << c.name;
}

class TrackDrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(TrackDrawingTest, PixelsAreThoseOfEveryDrawingInOrder)
{
    ui::Track track;
    track.setScale(0, 70, 1000, 0);
    std::vector<ui::Shape> history; // since the last clear
    // Feeds the track and history alike; history keeps the repeats that the track may drop.
    auto draw = [&](const ui::Shape &shape) {
        if (shape.kind == ui::Shape::Line)
            track.line(shape.x1, shape.y1, shape.x2, shape.y2);
        else
            track.circle(shape.x1, shape.y1, shape.radius);
        history.push_back(shape);
    };
    for (const DrawStep &step : GetParam().steps) {
        switch (step.kind) {
        case DrawStep::Lanes:
            for (double y : {10, 20, 30, 40, 50, 60})
                draw({ui::Shape::Line, 0, y, 1000, y, 0});
            break;
        case DrawStep::Circle:
            // A circle gives its centre twice and a line has radius 0, so the fields a shape does
            // not need are the same in every copy of it.
            draw({ui::Shape::Circle, step.a, step.b, step.a, step.b, step.c});
            break;
        case DrawStep::Line:
            draw({ui::Shape::Line, step.a, step.b, step.c, step.d, 0});
            break;
        case DrawStep::Clear:
            track.clear();
            history.clear();
            break;
        }
    }

    // The main window's track: 705 × 225 pixels with its border.
    shell::TrackView view(track);
    view.resize(705, 225);
    const int b = shell::TrackView::Border;
    const QRect inner = view.rect().adjusted(b, b, -b, -b);
    const QImage shown = view.grab().toImage().copy(inner).convertToFormat(QImage::Format_RGB32);

    QImage expected(inner.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter p(&expected);
        shell::TrackView::drawShapes(p, inner.size(), track, history);
    }
    ASSERT_EQ(shown.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += shown.pixel(x, y) != expected.pixel(x, y);
    EXPECT_EQ(differing, 0);

    std::vector<ui::Shape> distinct;
    for (const ui::Shape &shape : history)
        if (std::find(distinct.begin(), distinct.end(), shape) == distinct.end())
            distinct.push_back(shape);
    // Equal pixels alone would also come from a track that kept every repeat. Eight rounds of
    // lanes and two circles are 50 drawings but only 6 + 2 = 8 shapes.
    EXPECT_EQ(track.shapes().size(), distinct.size());
}

using S = DrawStep;
INSTANTIATE_TEST_SUITE_P(
    Sequences, TrackDrawingTest,
    ::testing::Values(
        DrawingCase{"LanesOverARunnerAcrossALane", {{S::Lanes}, {S::Circle, 300, 50, 20}, {S::Lanes}}},
        DrawingCase{"RunnerRedrawn", {{S::Lanes}, {S::Circle, 500, 35, 3}, {S::Lanes}, {S::Circle, 500, 35, 3}}},
        DrawingCase{"LanesRedrawnManyTimesOverFinishers",
                    {{S::Lanes}, {S::Circle, 1004, 55, 3}, {S::Circle, 1001, 5, 3},
                     {S::Lanes}, {S::Lanes}, {S::Lanes}, {S::Lanes}, {S::Lanes}, {S::Lanes}, {S::Lanes}}},
        DrawingCase{"RunnerBetweenCopiesOfALine",
                    {{S::Line, 0, 35, 1000, 35}, {S::Circle, 500, 35, 3}, {S::Line, 0, 35, 1000, 35},
                     {S::Circle, 500, 35, 3}}},
        // The first two lines share only their first and only their second end
        // with the lane line drawn after them.
        DrawingCase{"LookAlikesAreKept",
                    {{S::Line, 0, 10, 500, 35}, {S::Line, 500, 35, 1000, 10}, {S::Line, 0, 10, 1000, 10},
                     {S::Line, 1000, 10, 0, 10}, {S::Circle, 500, 35, 3}, {S::Circle, 500, 35, 6},
                     {S::Circle, 500, 45, 3}, {S::Lanes}}},
        DrawingCase{"ClearForgetsEverything",
                    {{S::Circle, 500, 35, 3}, {S::Lanes}, {S::Clear}, {S::Lanes}, {S::Lanes}}}),
    [](const ::testing::TestParamInfo<DrawingCase> &info) { return std::string(info.param.name); });

class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so that the view still receives the event that was counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(TrackViewTest, RepaintsOnlyWhenTheTrackChanged)
{
    PaintCounter counter;
    view.installEventFilter(&counter);
    view.show();
    QCoreApplication::processEvents();
    const int first = counter.paints;

    view.refresh();
    // A scheduled repaint arrives only through the event loop; without this pass the count would
    // stay the same even if one had been asked for.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first);

    track.line(0, 0, 1, 1);
    view.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);

    // The refresh before this one must have taken note of the change, or this call would paint
    // again.
    view.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);
}

} // namespace
