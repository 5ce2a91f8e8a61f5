#pragma once

#include <functional>

#include "ui/host.h"

class QWidget;

namespace shell {

// The modal dialogs as Qt's input dialog and question box. Their nested event
// loop keeps the program's timers running.
class QtDialogs : public ui::Dialogs {
public:
    // The window the dialogs stand over; none by default.
    void setOwner(std::function<QWidget *()> owner) { m_owner = std::move(owner); }

    std::string inputBox(const std::string &prompt, const std::string &title) override;
    bool askYesNo(const std::string &prompt, const std::string &title) override;

private:
    QWidget *owner() const { return m_owner ? m_owner() : nullptr; }
    std::function<QWidget *()> m_owner;
};

} // namespace shell
