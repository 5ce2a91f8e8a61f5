#pragma once

#include <functional>

#include <QWidget>

namespace shell {

// A top-level window that reports its activation, its being shown on the
// screen and the close box instead of acting on them itself.
class WindowWidget : public QWidget {
public:
    WindowWidget();

    std::function<void()> onActivated;
    // The window is on the screen (true: mapped or exposed) or off it again,
    // also while Qt holds it hidden: a window manager may map a hidden window
    // again on its own.
    std::function<void(bool exposed)> onExposed;
    std::function<void()> onCloseRequested;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_watching = false;
};

} // namespace shell
