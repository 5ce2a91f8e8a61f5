#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "program.h"
#include "race/random.h"

namespace ui {

// Shapes in test failures: kind and coordinates, not raw bytes.
inline void PrintTo(const Shape &s, std::ostream *os)
{
    *os << (s.kind == Shape::Line ? "line (" : "circle (") << s.x1 << ", " << s.y1 << ")";
    if (s.kind == Shape::Line)
        *os << "-(" << s.x2 << ", " << s.y2 << ")";
    else
        *os << " r " << s.radius;
}

} // namespace ui

namespace testing_support {

// Dialog answers in the order the program asks for them; each answer may run
// something first (a tick while the dialog is open). An unscripted dialog is
// cancelled.
class ScriptedDialogs : public ui::Dialogs {
public:
    struct Answer {
        std::string text;  // input boxes
        bool yes = true;   // question boxes
        std::function<void()> meanwhile;
    };
    struct Asked {
        std::string prompt, title;
        bool question;
    };

    void answerText(std::string text, std::function<void()> meanwhile = {})
    {
        m_answers.push_back({std::move(text), true, std::move(meanwhile)});
    }
    void answerYesNo(bool yes, std::function<void()> meanwhile = {})
    {
        m_answers.push_back({{}, yes, std::move(meanwhile)});
    }

    std::string inputBox(const std::string &prompt, const std::string &title) override
    {
        asked.push_back({prompt, title, false});
        Answer a = take();
        return a.text;
    }
    bool askYesNo(const std::string &prompt, const std::string &title) override
    {
        asked.push_back({prompt, title, true});
        Answer a = take();
        return a.yes;
    }

    std::vector<Asked> asked;

private:
    Answer take()
    {
        if (m_answers.empty())
            return {"", false, {}};
        Answer a = std::move(m_answers.front());
        m_answers.pop_front();
        if (a.meanwhile)
            a.meanwhile();
        return a;
    }
    std::deque<Answer> m_answers;
};

// A random source that counts its draws and can replay scripted values.
class CountingRandom : public race::RandomSource {
public:
    double next() override
    {
        ++draws;
        if (!scripted.empty()) {
            double v = scripted.front();
            scripted.pop_front();
            return v;
        }
        return inner.next();
    }
    long draws = 0;
    std::deque<double> scripted;
    race::FixedRandom inner;
};

// The names of a window's controls in their keyboard focus order.
inline std::vector<std::string> focusOrder(const ui::WindowModel &window)
{
    std::vector<const ui::Control *> focusable;
    for (const ui::Control &c : window.controls())
        if (c.focusOrder >= 0)
            focusable.push_back(&c);
    std::sort(focusable.begin(), focusable.end(),
              [](const ui::Control *a, const ui::Control *b) { return a->focusOrder < b->focusOrder; });
    std::vector<std::string> names;
    for (const ui::Control *c : focusable)
        names.push_back(c->name);
    return names;
}

// A started program with scripted dialogs and a counting random source.
struct ProgramFixture {
    ScriptedDialogs dialogs;
    CountingRandom random;
    Program program{dialogs, random};
    ProgramFixture() { program.start(); }
    race::GameState &state() { return program.state(); }
    race::MainWindow &main() { return program.mainWindow(); }
    bool click(ui::WindowId id, std::string_view name) { return program.click(id, name); }
    bool clickMain(std::string_view name) { return click(ui::WindowId::Main, name); }
};

} // namespace testing_support
