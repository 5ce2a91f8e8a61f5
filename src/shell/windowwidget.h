#pragma once

#include <functional>

#include <QWidget>

namespace shell {

// A top-level window that reports its activation and the close box instead of
// acting on them itself.
class WindowWidget : public QWidget {
public:
    WindowWidget();

    std::function<void()> onActivated;
    std::function<void()> onCloseRequested;

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

} // namespace shell
