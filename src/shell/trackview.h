#pragma once

#include <cstdint>
#include <vector>

#include <QWidget>

#include "ui/window.h"

class QPainter;

namespace shell {

// A picture box: white, a sunken 2 px border, the track's user scale mapped
// onto the area inside the border.
class TrackView : public QWidget {
public:
    static constexpr int Border = 2;

    explicit TrackView(const ui::Track &track, QWidget *parent = nullptr);

    // Schedules a repaint if the track changed since the last one was scheduled.
    void refresh();

    // Draws the shapes in the track's user scale onto an inner area of that
    // size whose top-left corner is the painter's origin.
    static void drawShapes(QPainter &painter, QSize inner, const ui::Track &scale,
                           const std::vector<ui::Shape> &shapes);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ui::Track &m_track;
    uint64_t m_revision;
};

} // namespace shell
