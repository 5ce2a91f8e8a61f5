#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QElapsedTimer>
#include <QTimer>

#include "program.h"
#include "shell/picturedecoder.h"
#include "ui/placement.h"

class QLabel;
class QWidget;

namespace shell {

class QtDialogs;
class TrackView;
class WindowWidget;

// The program's windows as Qt widgets. It holds no game logic: it draws each
// window from its model, hands every user event and timer wake-up to the
// program, and afterwards copies what changed from the models into the widgets.
class Shell {
public:
    // Milliseconds since some fixed start.
    using Clock = std::function<int64_t()>;

    explicit Shell(Program &program);
    ~Shell();
    Shell(const Shell &) = delete;
    Shell &operator=(const Shell &) = delete;

    // Tests and benchmarks may drive time themselves; by default a monotonic
    // clock started with the shell.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // Called once when the main window has been closed and the program is over.
    void setOnFinished(std::function<void()> onFinished) { m_onFinished = std::move(onFinished); }

    // Brings the widgets up to the models (new windows, changed controls, which
    // windows are shown, the active one) and re-arms the wake-up timer.
    void sync();
    // What the wake-up timer does: catches the program up with the clock, then syncs.
    void wake();
    // Syncs and paints the windows at once, in the middle of a handler: a modal
    // dialog is about to open, and nothing else would bring them up to date
    // while it waits for the user.
    void showCurrent();
    // The dialogs then open over the active window, with every window behind
    // them showing what its model holds.
    void serveDialogs(QtDialogs &dialogs);

    // nullptr until the program has created that window.
    QWidget *windowWidget(ui::WindowId id) const;
    QWidget *controlWidget(ui::WindowId id, std::string_view name) const;

private:
    // One control's widget and what it showed at the last sync.
    struct ControlView {
        ui::Control *model = nullptr;
        QWidget *widget = nullptr;
        QLabel *caption = nullptr; // a wrapping caption inside a button
        TrackView *track = nullptr;
        std::string text;
        std::string picture;
        bool visible = true;
        bool enabled = true;
    };
    struct WindowView {
        ui::WindowModel *model = nullptr;
        std::unique_ptr<WindowWidget> widget;
        std::vector<ControlView> controls;
        // The client areas it opened with, moved together onto the desktop:
        // at the first opening every window that shares its place; empty
        // until then.
        std::vector<ui::ScreenRect> opening;
        bool shown = false;
        bool framePending = false; // placed before its frame was known
        bool withdrawing = false;  // taken off the screen; not yet seen gone
        bool focusGiven = false;
    };

    static size_t index(ui::WindowId id) { return size_t(id); }

    int64_t now() const { return m_clock(); }
    // A user's event: the clock first, then the program, then the widgets.
    void deliver(std::function<void()> action);
    // The window manager has activated a window of the program.
    void followDesktop(ui::WindowId id);
    // The desktop shows a window: a hidden one is taken off it again, a shown
    // one is placed again once its frame is known.
    void desktopShows(ui::WindowId id);
    // True if it has just asked for that, false if it had asked already or the
    // window is not on the screen.
    bool withdraw(ui::WindowId id);
    void open(ui::WindowId id, WindowView &view);
    void placeInside(WindowView &view);
    void arm();
    void finish();

    void createWindow(ui::WindowId id, ui::WindowModel &model);
    void createControl(WindowView &view, ui::Control &control);
    void applyFocusOrder(WindowView &view);
    void giveFirstFocus(WindowView &view);
    static void loadFonts(const WindowView &view);
    void syncControls(WindowView &view);
    static void showText(ControlView &c);

    Program &m_program;
    QElapsedTimer m_elapsed;
    Clock m_clock;
    QTimer m_timer;
    PictureDecoder m_decoder; // outlives the image boxes that take from it
    std::array<std::unique_ptr<WindowView>, 3> m_windows;
    // The window the desktop has active, as far as the shell knows: the last
    // one it asked for or the last one the window manager reported.
    std::optional<ui::WindowId> m_active;
    // The window manager's frame, as the last window placed on the screen had it.
    ui::FrameMargins m_frame;
    std::function<void()> m_onFinished;
    int m_syncDepth = 0;
    bool m_finished = false;
};

} // namespace shell
