/*
 * A track's shape list is kept free of duplicates here, and a window's controls and timers at
 * fixed addresses. Lines and circles both go through draw, the one place that adds a shape. The
 * window owns its controls and timers, and the references handed out on adding stay valid while
 * more are appended.
 */
#include "ui/window.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

void Track::setScale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    m_right = right;
    m_bottom = bottom;
    ++m_revision;
}

void Track::clear()
{
    m_shapes.clear();
    ++m_revision;
}

void Track::line(double x1, double y1, double x2, double y2)
{
    draw({Shape::Line, x1, y1, x2, y2, 0});
}

void Track::circle(double x, double y, double radius)
{
    // The centre fills both points, so equal circles compare equal in draw.
    draw({Shape::Circle, x, y, x, y, radius});
}

void Track::draw(const Shape &shape)
{
    const auto same = std::find(m_shapes.begin(), m_shapes.end(), shape);
    // Drawing A, B, A leaves B, A. The match is exact, so a slightly different coordinate makes a
    // second shape.
    if (same != m_shapes.end())
        m_shapes.erase(same);
    m_shapes.push_back(shape);
    ++m_revision;
}

WindowModel::WindowModel(WindowId id, std::string caption, Rect placeTwips)
    : m_id(id), m_caption(std::move(caption)), m_place(placeTwips)
{
}

WindowModel::~WindowModel() = default;

Control *WindowModel::find(std::string_view name)
{
    for (Control &c : m_controls)
        if (c.name == name)
            return &c;
    return nullptr;
}

Control &WindowModel::control(std::string_view name)
{
    // For names that must exist: a missing one throws, where find returns nullptr.
    if (Control *c = find(name))
        return *c;
    throw std::out_of_range("no control " + std::string(name));
}

Control &WindowModel::add(Control control)
{
    m_controls.push_back(std::move(control));
    return m_controls.back();
}

Timer &WindowModel::addTimer(Scheduler &scheduler, std::string name, int interval,
                             std::function<void()> onTick)
{
    // The scheduler holds a raw pointer to the timer, so it sits on the heap, where growth of
    // m_timers cannot move it.
    m_timers.push_back(std::make_unique<Timer>(scheduler, std::move(name), interval, std::move(onTick)));
    return *m_timers.back();
}

} // namespace ui
