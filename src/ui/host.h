#pragma once

#include <string>

#include "ui/scheduler.h"
#include "ui/window.h"

namespace ui {

// The modal dialogs. Both calls block until answered; timer ticks that fall
// due meanwhile are still delivered.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // The typed text, "" on cancel.
    virtual std::string inputBox(const std::string &prompt, const std::string &title) = 0;
    // true for Yes (the default button), false for No.
    virtual bool askYesNo(const std::string &prompt, const std::string &title) = 0;
};

// For runs that answer no questions: every input is cancelled, every question No.
class NoDialogs : public Dialogs {
public:
    std::string inputBox(const std::string &, const std::string &) override { return {}; }
    bool askYesNo(const std::string &, const std::string &) override { return false; }
};

// What a window's handlers may ask of the program that owns the windows.
class Host {
public:
    virtual ~Host() = default;
    virtual Scheduler &scheduler() = 0;
    // Creates the window at its first show; its activation runs after the
    // handler that showed it has returned.
    virtual void showWindow(WindowId id) = 0;
    virtual void hideWindow(WindowId id) = 0;
    virtual bool isVisible(WindowId id) const = 0;
    virtual std::string inputBox(const std::string &prompt, const std::string &title) = 0;
    virtual bool askYesNo(const std::string &prompt, const std::string &title) = 0;
};

} // namespace ui
