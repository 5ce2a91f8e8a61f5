#pragma once

#include <cstdint>

#include <QWidget>

#include "ui/window.h"

namespace shell {

// A picture box: white, a sunken 2 px border, the track's user scale mapped
// onto the area inside the border.
class TrackView : public QWidget {
public:
    static constexpr int Border = 2;

    explicit TrackView(const ui::Track &track, QWidget *parent = nullptr);

    // Schedules a repaint if the track changed since the last one was scheduled.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const ui::Track &m_track;
    uint64_t m_revision;
};

} // namespace shell
