#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/scheduler.h"

namespace ui {

// Places and sizes are in twips; 15 twips make a pixel.
constexpr int TwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind { Button, Label, TextBox, Frame, Image, Track };

struct Font {
    double points = 8.25;
    bool bold = false;
};

// Colour numbers as 0xRRGGBB.
constexpr uint32_t WindowColour = 0xFFE0C0;
constexpr uint32_t TrackColour = 0xFFFFFF;

// What is drawn on a track, in the track's own coordinates.
struct Shape {
    enum Kind { Line, Circle } kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // a line's ends; a circle's centre is (x1, y1)
    double radius = 0;                     // a circle's radius, measured along x

    bool operator==(const Shape &) const = default;
};

// A picture box with a user scale: the corners' coordinates name its inner area.
// It holds what it shows, not its history: everything is drawn in one opaque
// colour without smoothing, so drawing a shape it already holds is the same as
// moving that one to the top, and that is what it does.
class Track {
public:
    void setScale(double left, double top, double right, double bottom);
    void clear();
    void line(double x1, double y1, double x2, double y2);
    void circle(double x, double y, double radius);

    const std::vector<Shape> &shapes() const { return m_shapes; }
    double scaleLeft() const { return m_left; }
    double scaleTop() const { return m_top; }
    double scaleRight() const { return m_right; }
    double scaleBottom() const { return m_bottom; }
    // Grows with every change, so a view repaints only when it has to.
    uint64_t revision() const { return m_revision; }

private:
    void draw(const Shape &shape);

    std::vector<Shape> m_shapes;
    double m_left = 0, m_top = 0, m_right = 1, m_bottom = 1;
    uint64_t m_revision = 0;
};

struct Control {
    std::string name;
    ControlKind kind = ControlKind::Label;
    Rect rect;
    Font font;
    std::string text; // caption or text
    bool visible = true;
    bool enabled = true;
    std::string picture;   // resource name of the shown picture, "" for none
    bool centred = false;  // text boxes: text centred
    bool wordWrap = false; // buttons: a long caption wraps inside the face
    int focusOrder = -1;   // place in the keyboard focus order; -1 takes no focus
    std::function<void()> onClick;
    Track *track = nullptr; // for ControlKind::Track
};

enum class WindowId { Main, Preparation, Results };
inline constexpr std::array<WindowId, 3> WindowIds{WindowId::Main, WindowId::Preparation, WindowId::Results};

// One window's controls and timers as plain data, and its handlers.
class WindowModel {
public:
    WindowModel(WindowId id, std::string caption, Rect placeTwips);
    virtual ~WindowModel();
    WindowModel(const WindowModel &) = delete;
    WindowModel &operator=(const WindowModel &) = delete;

    WindowId id() const { return m_id; }
    const std::string &caption() const { return m_caption; }
    // Client area: left, top on the screen and its size, in twips.
    const Rect &place() const { return m_place; }

    // Controls in stacking order: a later control covers an earlier one.
    std::deque<Control> &controls() { return m_controls; }
    const std::deque<Control> &controls() const { return m_controls; }
    Control *find(std::string_view name);
    Control &control(std::string_view name);

    const std::vector<std::unique_ptr<Timer>> &timers() const { return m_timers; }

    virtual void load() {}
    virtual void activate() {}
    // The close box of the frame.
    virtual void closeRequested() = 0;

protected:
    Control &add(Control control);
    Timer &addTimer(Scheduler &scheduler, std::string name, int interval, std::function<void()> onTick);

private:
    WindowId m_id;
    std::string m_caption;
    Rect m_place;
    std::deque<Control> m_controls;
    std::vector<std::unique_ptr<Timer>> m_timers;
};

} // namespace ui
