/*
 * Runs one runner's preparation, from the roll of his four attributes to the values he races with.
 * activate() fills the attribute boxes for the slot in PrepSlot, and pointTick() changes the
 * points until okClick() or the guest's own rule fixes them. optionClick() then trades points for
 * attributes, and finish() copies the boxes into RaceAttr. Until then the text boxes themselves
 * hold the current points and attributes, so writing to them changes the outcome.
 */
#include "preparation/prepwindow.h"

#include <cmath>
#include <string>

#include "race/values.h"
#include "ui/controls.h"

namespace preparation {

using race::GuestSlot;
using race::NumberText;
using race::TextNumber;
using ui::Control;
using ui::ControlKind;
using ui::Rect;

// The handler reads the numbers, not the caption, so change both together: "(1)+2 (4)-1" goes with
// raised 1, lowered 4. Position matters too, as every fourth entry lands in the column inside the
// 2-point frame.
const std::array<TrainingOption, 17> TrainingOptions{{
    {"", 0, 0, 0},
    {"Принимать биологические стимуляторы: (1)+2 (4)-1", 1, 1, 4},
    {"Соблюдать калорийную диету: (1)+2 (2)-1", 1, 1, 2},
    {"Тренировать преимущественно рывок: (1)+2 (3)-1", 1, 1, 3},
    {"Регулярная тренировка на тренажёрах: (1)+2", 2, 1, 0},
    {"Тренироваться на длинных дистанциях: (2)+2 (1)-1", 1, 2, 1},
    {"Выполнять изнуряющие упражнения: (2)+2 (4)-1", 1, 2, 4},
    {"Рано выкладываться на тренировках: (2)+2 (3)-1", 1, 2, 3},
    {"Бегать с дополнительным грузом: (2)+2", 2, 2, 0},
    {"Уделять большое вниманиение дыханию на тренировках: (3)+2 (1)-1", 1, 3, 1},
    {"Поздно выкладываться на тренировках: (3)+2 (2)-1", 1, 3, 2},
    {"Тренироваться в будничной обстановке:(3)+2 (4)-1", 1, 3, 4},
    {"Посещать бассейн: (3)+2", 2, 3, 0},
    {"Регулярная экономия сил: (4)+2 (1)-1", 1, 4, 1},
    {"Тактика \"последнего рывка\" в первой половине забега: (4)+2 (2)-1", 1, 4, 2},
    {"Тактика \"последнего рывка\" во второй половине забега: (4)+2 (3)-1", 1, 4, 3},
    {"Вести активную психологическую подготовку: (4)+2", 2, 4, 0},
}};

namespace {

constexpr int PointDrawInterval = 50;

// Keyboard focus order, first to last.
enum Focus {
    // The jump to FocusTextO leaves sixteen values for the option buttons: FocusCommand1 is 4, so
    // Command16 gets 19 and TextO 20.
    FocusCommand17, FocusText2, FocusText3, FocusText4,
    FocusCommand1, FocusTextO = FocusCommand1 + 16, FocusText1, FocusCommand18,
};

int attrFocus(int a)
{
    return a == 1 ? FocusText1 : FocusText2 + a - 2;
}

const std::array<int, 5> GridLeft{0, 4800, 6840, 8880, 11280};
const std::array<int, 5> GridTop{0, 840, 1800, 2760, 3720};

struct AttrRow {
    const char *caption;
    int top;
    int labelWidth;
    int labelHeight;
};

const std::array<AttrRow, 5> AttrRows{{
    {"", 0, 0, 0},
    {"Сила (1)", 4680, 1455, 375},
    {"Выносливость (2)", 5160, 2295, 495},
    {"Второе дыхание (3)", 5640, 2535, 375},
    {"Воля (4)", 6120, 2175, 495},
}};

} // namespace

PrepWindow::PrepWindow(ui::Host &host, race::GameState &state)
    : ui::WindowModel(ui::WindowId::Preparation, "Подготовка", Place),
      m_host(host), m_state(state)
{
    // The frames only draw a border behind the options, so they go first.
    Frame1 = &add(ui::makeControl("Frame1", ControlKind::Frame, {4680, 480, 6255, 4335}, "1 очко для выбора", ui::BoldMedium));
    Frame2 = &add(ui::makeControl("Frame2", ControlKind::Frame, {11160, 480, 2175, 4335}, "2 очка для выбора", ui::BoldMedium));
    for (int i = 1; i <= 16; ++i) {
        // Options fill the grid row by row: i = 6 gives row 2, column 2, so its button stands at
        // 6840, 1800.
        const int row = (i - 1) / 4 + 1;
        const int column = (i - 1) % 4 + 1;
        Control c = ui::makeControl("Command" + std::to_string(i), ControlKind::Button,
                         {GridLeft[column], GridTop[row], 1935, 855}, TrainingOptions[i].caption, ui::DefaultFont,
                         FocusCommand1 + i - 1);
        c.wordWrap = true;
        c.onClick = [this, i] { optionClick(i); };
        option[i] = &add(std::move(c));
    }

    ImageU = &add(ui::makeControl("ImageU", ControlKind::Image, {480, 480, 3735, 3975}, {}, ui::DefaultFont));
    for (int a = 1; a <= 4; ++a) {
        const AttrRow &row = AttrRows[a];
        label[a] = &add(ui::makeControl("Label" + std::to_string(a), ControlKind::Label,
                             {600, row.top, row.labelWidth, row.labelHeight}, row.caption, ui::BoldLarge));
        attrBox[a] = &add(ui::makeControl("Text" + std::to_string(a), ControlKind::TextBox, {3120, row.top, 735, 375},
                               {}, ui::DefaultFont, attrFocus(a)));
    }
    label[5] = &add(ui::makeControl("Label5", ControlKind::Label, {6720, 5160, 2295, 255}, "Доступные очки:", ui::BoldLarge));
    TextO = &add(ui::makeControl("TextO", ControlKind::TextBox, {9120, 5040, 1215, 495}, {}, ui::DefaultFont, FocusTextO));
    Command18 = &add(ui::makeControl("Command18", ControlKind::Button, {10440, 5040, 495, 495}, "Ok", ui::BoldMedium,
                          FocusCommand18));
    Command18->onClick = [this] { okClick(); };
    Command17 = &add(ui::makeControl("Command17", ControlKind::Button, {6240, 5880, 1935, 735}, "Завершить подготовку",
                          ui::BoldMedium, FocusCommand17));
    Command17->wordWrap = true; // too long for one line at this size
    Command17->onClick = [this] { finish(); };

    for (int k = 1; k <= race::RunnerCount; ++k) {
        Control c = ui::makeControl("Image" + std::to_string(k), ControlKind::Image, {12120, 5400, 495, 495}, {}, ui::DefaultFont);
        c.picture = k == GuestSlot ? "guest.jpg" : "runner" + std::to_string(k) + ".jpg";
        c.visible = false;
        store[k] = &add(std::move(c));
    }

    Timer1 = &addTimer(host.scheduler(), "Timer1", PointDrawInterval, [this] { pointTick(); });
    // Out of sight the draw only steps the counter; its ticks wait for the next event.
    Timer1->setQuiet([this] { return !m_host.isVisible(ui::WindowId::Preparation); });
}

// Runs at each activation, so the base values are written afresh every time, but the boxes are
// rolled only for a slot not yet marked in Prepared. With PrepSlot at 0 no slot matches and the
// boxes stay as they are.
void PrepWindow::activate()
{
    race::GameState &s = m_state;
    s.DiscardDraws(2);
    for (int k = 1; k <= 6; ++k)
        for (int a = 1; a <= 4; ++a)
            s.BaseAttr[k][a] = race::RosterBase[k][a];
    if (s.GuestPresent != 0) {
        const double t100 = TextNumber(s.GuestStatedTimes[1]);
        const double t400 = TextNumber(s.GuestStatedTimes[2]);
        // Faster times give higher values: stated times of 12 and 60 give floor(190 / 12) = 15 for
        // attributes 1 and 4, and floor(580 / 48) = 12 for 2 and 3.
        s.BaseAttr[GuestSlot][1] = int(std::floor(190 / t100));
        s.BaseAttr[GuestSlot][4] = int(std::floor(190 / t100));
        s.BaseAttr[GuestSlot][2] = int(std::floor(580 / (t400 - t100)));
        s.BaseAttr[GuestSlot][3] = int(std::floor(580 / (t400 - t100)));
    }
    for (int k = 1; k <= race::RunnerCount; ++k) {
        // Coming back to the window during a preparation must not re-roll what
        // the options already paid for.
        if (s.PrepSlot != k || s.Prepared[k] == 1)
            continue;
        ImageU->picture = store[k]->picture;
        for (int a = 1; a <= 4; ++a)
            attrBox[a]->text = NumberText(double(s.BaseAttr[k][a] + s.RandomInt(3)));
        s.Prepared[k] = 1;
    }
}

void PrepWindow::pointTick()
{
    race::GameState &s = m_state;
    if (s.PrepSlot == GuestSlot) {
        // The guest's points are his motivation, not a draw.
        TextO->text = NumberText(s.GuestMotivation);
        // Fixed at the first tick, so the guest can spend his points without pressing Ok.
        s.PointsFixed = 1;
        Timer1->setInterval(0);
        return;
    }
    ++s.PointCounter;
    // After 5 the counter reaches 6 and wraps to 0 before it is shown. It lives in the game state,
    // so a later draw goes on from where this one stopped.
    if (s.PointCounter == 6)
        s.PointCounter = 0;
    TextO->text = NumberText(double(s.PointCounter));
}

void PrepWindow::okClick()
{
    m_state.PointsFixed = 1;
    Timer1->setInterval(0);
}

// Nothing is bought while the draw still runs. With 3 points, option 1 leaves 2, raises attribute
// 1 by 2 and lowers attribute 4 by 1.
void PrepWindow::optionClick(int index)
{
    const TrainingOption &o = TrainingOptions[index];
    if (m_state.PointsFixed == 0)
        return;
    // Equality tests, as the points shown are whole numbers from 0 to 5 or empty.
    const double points = TextNumber(TextO->text);
    // Costs are 1 or 2, so these two cases keep the points from going below zero: 1 point still
    // buys a 1-point option.
    if (points == 0 || (o.cost == 2 && points == 1))
        return;
    TextO->text = NumberText(TextNumber(TextO->text) - o.cost);
    Control *raised = attrBox[o.raised];
    raised->text = NumberText(TextNumber(raised->text) + 2);
    // A 2-point option has lowered = 0 and attrBox[0] is null, so this test also keeps a null
    // pointer from being used.
    if (o.cost == 1) {
        Control *lowered = attrBox[o.lowered];
        lowered->text = NumberText(TextNumber(lowered->text) - 1);
    }
    // Program::click() refuses a disabled control, so each option is bought at most once until
    // finish() enables it again.
    option[index]->enabled = false;
}

// Ok need not have been pressed: the boxes are taken as they stand, and points left over are not
// carried into RaceAttr.
void PrepWindow::finish()
{
    race::GameState &s = m_state;
    for (int k = 1; k <= race::RunnerCount; ++k) {
        if (s.PrepSlot != k)
            continue;
        race::RaceAttrs &attrs = s.RaceAttr[k];
        for (int a = 1; a <= 4; ++a)
            attrs.value[a] = TextNumber(attrBox[a]->text);
        attrs.single = false;
    }
    s.PointsFixed = 0;
    s.PrepSlot = 0;
    Timer1->setInterval(PointDrawInterval);
    for (int i = 1; i <= 16; ++i)
        option[i]->enabled = true;
    // Hiding may queue the activation of the window behind; showing the main window last replaces
    // that request.
    m_host.hideWindow(ui::WindowId::Preparation);
    m_host.showWindow(ui::WindowId::Main);
}

void PrepWindow::closeRequested()
{
    finish();
}

} // namespace preparation
