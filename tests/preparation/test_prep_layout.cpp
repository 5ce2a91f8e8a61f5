/*
 * Compares the preparation window, opened for runner 1, with literal tables of captions,
 * positions, fonts, stacking and focus order. Controls are looked up by name and compared field by
 * field, with SCOPED_TRACE naming the one that differs. The fixture opens the window before each
 * of its tests, so text set by the activation is already in place; the creation test builds a
 * window directly to see it before that happens.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "prep_driver.h"

namespace prep_testing {
namespace {

using ui::ControlKind;

// One row of the table below. The rectangle lists left, top, width and height in that order, and
// the text is not compared for text boxes.
struct ExpectedControl {
    const char *name;
    ControlKind kind;
    ui::Rect rect;
    const char *text;
    double points;
    bool bold;
};

const ExpectedControl Fixed[] = {
    {"Frame1", ControlKind::Frame, {4680, 480, 6255, 4335}, "1 очко для выбора", 9.75, true},
    {"Frame2", ControlKind::Frame, {11160, 480, 2175, 4335}, "2 очка для выбора", 9.75, true},
    {"ImageU", ControlKind::Image, {480, 480, 3735, 3975}, "", 8.25, false},
    {"Label1", ControlKind::Label, {600, 4680, 1455, 375}, "Сила (1)", 12, true},
    {"Text1", ControlKind::TextBox, {3120, 4680, 735, 375}, "", 8.25, false},
    {"Label2", ControlKind::Label, {600, 5160, 2295, 495}, "Выносливость (2)", 12, true},
    {"Text2", ControlKind::TextBox, {3120, 5160, 735, 375}, "", 8.25, false},
    {"Label3", ControlKind::Label, {600, 5640, 2535, 375}, "Второе дыхание (3)", 12, true},
    {"Text3", ControlKind::TextBox, {3120, 5640, 735, 375}, "", 8.25, false},
    {"Label4", ControlKind::Label, {600, 6120, 2175, 495}, "Воля (4)", 12, true},
    {"Text4", ControlKind::TextBox, {3120, 6120, 735, 375}, "", 8.25, false},
    {"Label5", ControlKind::Label, {6720, 5160, 2295, 255}, "Доступные очки:", 12, true},
    {"TextO", ControlKind::TextBox, {9120, 5040, 1215, 495}, "", 8.25, false},
    {"Command18", ControlKind::Button, {10440, 5040, 495, 495}, "Ok", 9.75, true},
    {"Command17", ControlKind::Button, {6240, 5880, 1935, 735}, "Завершить подготовку", 9.75, true},
};

// Row by row: the row is the raised attribute, the last column costs 2 points.
const char *const OptionCaptions[16] = {
    "Принимать биологические стимуляторы: (1)+2 (4)-1",
    "Соблюдать калорийную диету: (1)+2 (2)-1",
    "Тренировать преимущественно рывок: (1)+2 (3)-1",
    "Регулярная тренировка на тренажёрах: (1)+2",
    "Тренироваться на длинных дистанциях: (2)+2 (1)-1",
    "Выполнять изнуряющие упражнения: (2)+2 (4)-1",
    "Рано выкладываться на тренировках: (2)+2 (3)-1",
    "Бегать с дополнительным грузом: (2)+2",
    "Уделять большое вниманиение дыханию на тренировках: (3)+2 (1)-1",
    "Поздно выкладываться на тренировках: (3)+2 (2)-1",
    "Тренироваться в будничной обстановке:(3)+2 (4)-1",
    "Посещать бассейн: (3)+2",
    "Регулярная экономия сил: (4)+2 (1)-1",
    "Тактика \"последнего рывка\" в первой половине забега: (4)+2 (2)-1",
    "Тактика \"последнего рывка\" во второй половине забега: (4)+2 (3)-1",
    "Вести активную психологическую подготовку: (4)+2",
};

class PrepLayout : public PrepTest {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so no test looks up controls in
    // a window that did not open.
    void SetUp() override { ASSERT_TRUE(choose(1)); }
};

TEST_F(PrepLayout, WindowCaptionPlaceAndSize)
{
    EXPECT_EQ(prep().caption(), "Подготовка");
    const ui::Rect &p = prep().place();
    EXPECT_EQ(p.left, 2550);
    EXPECT_EQ(p.top, 3960);
    EXPECT_EQ(p.width, 13485);
    EXPECT_EQ(p.height, 6930);
}

TEST_F(PrepLayout, FixedControls)
{
    for (const ExpectedControl &e : Fixed) {
        SCOPED_TRACE(e.name);
        const ui::Control &c = control(e.name);
        EXPECT_EQ(c.kind, e.kind);
        EXPECT_EQ(c.rect.left, e.rect.left);
        EXPECT_EQ(c.rect.top, e.rect.top);
        EXPECT_EQ(c.rect.width, e.rect.width);
        EXPECT_EQ(c.rect.height, e.rect.height);
        if (c.kind != ControlKind::TextBox) { // the boxes are filled by the activation
            EXPECT_EQ(c.text, e.text);
        }
        EXPECT_EQ(c.font.points, e.points);
        EXPECT_EQ(c.font.bold, e.bold);
        EXPECT_TRUE(c.visible);
        EXPECT_TRUE(c.enabled);
    }
    // Its caption needs two lines in its face.
    EXPECT_TRUE(control("Command17").wordWrap);
}

// Captions are compared exactly, spacing included. Their digits matter beyond display, because the
// option tests parse each effect and price from them.
TEST_F(PrepLayout, OptionGridCaptionsLetterForLetter)
{
    // The last column starts 2400 after the third instead of 2040, which puts it inside Frame2,
    // whose left edge is 11160. The first three columns end at 10815, inside Frame1.
    const int left[] = {4800, 6840, 8880, 11280};
    const int top[] = {840, 1800, 2760, 3720};
    // Options are numbered from 1 along the rows: for i = 7, (7 - 1) % 4 = 2 gives left 8880 and
    // (7 - 1) / 4 = 1 gives top 1800.
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const ui::Control &c = control("Command" + std::to_string(i));
        EXPECT_EQ(c.kind, ControlKind::Button);
        EXPECT_EQ(c.text, OptionCaptions[i - 1]);
        EXPECT_EQ(c.rect.left, left[(i - 1) % 4]);
        EXPECT_EQ(c.rect.top, top[(i - 1) / 4]);
        EXPECT_EQ(c.rect.width, 1935);
        EXPECT_EQ(c.rect.height, 855);
        EXPECT_EQ(c.font.points, 8.25);
        EXPECT_FALSE(c.font.bold);
        EXPECT_TRUE(c.wordWrap);
        EXPECT_TRUE(c.enabled);
        EXPECT_TRUE(c.visible);
        EXPECT_TRUE(c.onClick);
    }
}

TEST_F(PrepLayout, FramesLieBehindEveryOption)
{
    const auto &cs = prep().controls();
    // Gives the index of a name in the list, or the list's size when the name is absent, so a
    // missing frame fails the comparisons.
    auto at = [&](const std::string &name) {
        return std::find_if(cs.begin(), cs.end(), [&](const ui::Control &c) { return c.name == name; })
               - cs.begin();
    };
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(at("Frame1"), at("Command" + std::to_string(i)));
        EXPECT_LT(at("Frame2"), at("Command" + std::to_string(i)));
    }
}

TEST_F(PrepLayout, FocusOrder)
{
    const std::vector<std::string> names = testing_support::focusOrder(prep());
    // The expected order is not the visual one: the finishing button comes first, Text1 follows
    // the sixteen options, and Command18 is last.
    std::vector<std::string> expected{"Command17", "Text2", "Text3", "Text4"};
    for (int i = 1; i <= 16; ++i)
        expected.push_back("Command" + std::to_string(i));
    for (const char *n : {"TextO", "Text1", "Command18"})
        expected.push_back(n);
    EXPECT_EQ(names, expected);
}

// The seven images share one rectangle and serve as storage, being invisible and without a click
// handler. Image k holds the picture that ImageU shows for slot k, such as runner3.jpg for slot 3.
TEST_F(PrepLayout, HiddenPictureStores)
{
    const char *pictures[] = {"runner1.jpg", "runner2.jpg", "runner3.jpg", "runner4.jpg",
                              "runner5.jpg", "runner6.jpg", "guest.jpg"};
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        const ui::Control &c = control("Image" + std::to_string(k));
        EXPECT_EQ(c.kind, ControlKind::Image);
        EXPECT_FALSE(c.visible);
        EXPECT_EQ(c.picture, pictures[k - 1]);
        EXPECT_EQ(c.rect.left, 12120);
        EXPECT_EQ(c.rect.top, 5400);
        EXPECT_EQ(c.rect.width, 495);
        EXPECT_EQ(c.rect.height, 495);
        EXPECT_FALSE(c.onClick);
    }
}

TEST_F(PrepLayout, PointDrawRunsAtFiftyMilliseconds)
{
    // The draw tests take the timer at index 0, so a second timer placed before it would mislead
    // them.
    ASSERT_EQ(prep().timers().size(), 1u);
    EXPECT_EQ(prep().timers()[0]->name(), "Timer1");
    EXPECT_EQ(prep().timers()[0]->interval(), 50);
}

// The window as the program creates it, before its first activation.
TEST(PrepCreation, StartsEmptyWithoutPortrait)
{
    // Locals are destroyed in reverse order, so the window goes before the program it was built
    // on, and the program before its dialogs and random source.
    testing_support::ScriptedDialogs dialogs;
    testing_support::CountingRandom random;
    Program program{dialogs, random};
    preparation::PrepWindow w(program, program.state());
    EXPECT_EQ(w.control("ImageU").picture, "");
    for (const char *box : {"Text1", "Text2", "Text3", "Text4", "TextO"})
        EXPECT_EQ(w.control(box).text, "") << box;
    // Building the window must use no random number; a draw here would shift the sequence that a
    // later activation reads.
    EXPECT_EQ(random.draws, 0);
}

} // namespace
} // namespace prep_testing
