#pragma once

#include <functional>

#include "ui/host.h"

class QDialog;
class QWidget;

namespace shell {

// The modal dialogs as Qt's input dialog and question box. Their nested event
// loop keeps the program's timers running.
class QtDialogs : public ui::Dialogs {
public:
    // The window the dialogs stand over; none by default.
    void setOwner(std::function<QWidget *()> owner) { m_owner = std::move(owner); }
    // Runs before every dialog is shown. A handler opens the dialog midway, and
    // the windows behind it must already show what the handler has done so far.
    void setBeforeShowing(std::function<void()> beforeShowing) { m_beforeShowing = std::move(beforeShowing); }

    std::string inputBox(const std::string &prompt, const std::string &title) override;
    bool askYesNo(const std::string &prompt, const std::string &title) override;

private:
    QWidget *owner() const { return m_owner ? m_owner() : nullptr; }
    int exec(QDialog &dialog);
    std::function<QWidget *()> m_owner;
    std::function<void()> m_beforeShowing;
};

} // namespace shell
