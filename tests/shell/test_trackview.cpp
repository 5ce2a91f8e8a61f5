#include <QCoreApplication>
#include <QImage>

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
        track.setScale(0, c.top, 1000, c.bottom);
        track.clear();
        track.line(0, c.lineY, 1000, c.lineY);
        track.line(250, c.top, 250, c.bottom);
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

class PaintCounter : public QObject {
public:
    int paints = 0;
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
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first);

    track.line(0, 0, 1, 1);
    view.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);

    view.refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, first + 1);
}

} // namespace
