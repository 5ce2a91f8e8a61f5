/*
 * Builds the main window's controls and turns their clicks into changes of the shared game state.
 * Each button or portrait gets a handler in the constructor, and two timers feed the handlers that
 * run without a click. Starting a race fills the attributes of unprepared runners and sets Timer1
 * going; raceTick then moves the runners from that state and stops the timer once the last one has
 * a place. A new race clears the per-race marks and must come before the next start, which the two
 * buttons ensure by taking turns on screen.
 */
#include "race/mainwindow.h"

#include <cmath>
#include <string>

#include "race/values.h"
#include "ui/controls.h"

namespace race {

using ui::Control;
using ui::ControlKind;
using ui::Rect;

namespace {

// Keyboard focus order, first to last.
enum Focus {
    // placeFocus and timeFocus add a slot offset to these names, so Text2 to Text6 must stay
    // consecutive, and the six values from FocusTextV1 on belong to the time boxes of slots 1 to
    // 6.
    FocusCommandVb, FocusPicturePole, FocusCommand1, FocusCommand2, FocusCommand3,
    FocusText2, FocusText3, FocusText4, FocusText5, FocusText6, FocusText1,
    FocusTextV, FocusCommandVm, FocusTextDist, FocusCommandDm, FocusCommandDb,
    FocusTextV1, FocusCommand4 = FocusTextV1 + 6, FocusTextTranz, FocusText7, FocusTextV7,
};

// Slot 4 gives FocusText2 + 2, which is FocusText4; slot 1 and the guest lie outside that run and
// are picked by name.
int placeFocus(int slot)
{
    return slot == 1 ? FocusText1 : slot == GuestSlot ? FocusText7 : FocusText2 + slot - 2;
}

int timeFocus(int slot)
{
    return slot == GuestSlot ? FocusTextV7 : FocusTextV1 + slot - 1;
}

struct StandingsRow {
    const char *label;
    // Shared by the label and both boxes of the row; width and height apply to the label alone.
    int top;
    int width;
    int height;
};

// Index = slot; the guest's row stands on top.
const std::array<StandingsRow, 8> Standings{{
    {"", 0, 0, 0},
    {"Label1", 1320, 975, 375},
    {"Label2", 1800, 1335, 495},
    {"Label3", 2280, 1215, 375},
    {"Label4", 2760, 1335, 495},
    {"Label5", 3240, 1215, 375},
    {"Label6", 3720, 1335, 375},
    {"Label10", 840, 1215, 375},
}};

struct PortraitColumn {
    int imageLeft;
    const char *label;
    int labelLeft;
    int labelWidth;
};

const std::array<PortraitColumn, 8> Portraits{{
    {0, "", 0, 0},
    {1560, "LabelL", 1680, 975},
    {2880, "LabelT", 2760, 1335},
    {4200, "LabelD", 4200, 1215},
    {5520, "LabelN", 5520, 1335},
    {6840, "LabelR", 6960, 975},
    {8160, "LabelF", 8280, 855},
    {240, "LabelGost", 240, 1215},
}};

} // namespace

MainWindow::MainWindow(ui::Host &host, GameState &state)
    : ui::WindowModel(ui::WindowId::Main, "Стадиорама", Place),
      m_host(host), m_state(state)
{
    // Standings column; Label10 goes first so that Command4, added later, covers it.
    for (int slot : {GuestSlot, 1, 2, 3, 4, 5, 6}) {
        const StandingsRow &row = Standings[slot];
        add(ui::makeLabel(row.label, {120, row.top, row.width, row.height},
                  slot == GuestSlot ? "" : RunnerNames[slot], ui::BoldMedium));
        placeBox[slot] = &add(ui::makeTextBox("Text" + std::to_string(slot), {12240, row.top, 375, 375},
                                      placeFocus(slot)));
        timeBox[slot] = &add(ui::makeTextBox("TextV" + std::to_string(slot), {12720, row.top, 615, 375},
                                     timeFocus(slot)));
    }
    Label10 = find("Label10");

    Control pole;
    pole.name = "PicturePole";
    pole.kind = ControlKind::Track;
    pole.rect = {1560, 720, 10575, 3375};
    pole.focusOrder = FocusPicturePole;
    // The control points at the window's own track, so whatever the handlers draw there is what
    // the control refers to.
    pole.track = &track;
    PicturePole = &add(std::move(pole));

    Label8 = &add(ui::makeLabel("Label8", {1440, 4680, 6855, 495},
                        "Выбрать бегуна для предстартовой подготовки:", ui::BoldLarge));
    for (int slot : {GuestSlot, 1, 2, 3, 4, 5, 6}) {
        const PortraitColumn &col = Portraits[slot];
        portrait[slot] = &add(ui::makeImage("Image" + std::to_string(slot), {col.imageLeft, 5400, 1215, 1215},
                                    slot == GuestSlot ? "guest.jpg"
                                                      : "runner" + std::to_string(slot) + ".jpg"));
        // The slot is captured by value, so each portrait keeps its own number after the loop has
        // moved on.
        portrait[slot]->onClick = [this, slot] { portraitClick(slot); };
        portraitLabel[slot] = &add(ui::makeLabel(col.label, {col.labelLeft, 6720, col.labelWidth, 375},
                                         slot == GuestSlot ? "" : RunnerNames[slot], ui::BoldMedium));
    }
    LabelGost = portraitLabel[GuestSlot];

    add(ui::makeLabel("Label9", {9840, 5520, 1575, 255}, "Дистанция, м", ui::BoldMedium));
    CommandDm = &add(ui::makeButton("CommandDm", {11400, 5520, 255, 375}, "<", ui::BoldSmall, FocusCommandDm));
    TextDist = &add(ui::makeTextBox("TextDist", {11640, 5520, 735, 375}, FocusTextDist));
    TextDist->text = "100";
    TextDist->centred = true;
    CommandDb = &add(ui::makeButton("CommandDb", {12360, 5520, 255, 375}, ">", ui::BoldSmall, FocusCommandDb));
    add(ui::makeLabel("Label7", {9840, 6120, 1095, 255}, "Время, с", ui::BoldMedium));
    CommandVm = &add(ui::makeButton("CommandVm", {11400, 6000, 255, 375}, "<", ui::BoldSmall, FocusCommandVm));
    TextV = &add(ui::makeTextBox("TextV", {11640, 6000, 735, 375}, FocusTextV));
    CommandVb = &add(ui::makeButton("CommandVb", {12360, 6000, 255, 375}, ">", ui::BoldSmall, FocusCommandVb));
    Command1 = &add(ui::makeButton("Command1", {9720, 6600, 2175, 735}, "Начать забег", ui::BoldLarge, FocusCommand1));
    // Lies exactly over Command1; startRace and newRace show one and hide the other.
    Command2 = &add(ui::makeButton("Command2", {9720, 6600, 2175, 735}, "Новый забег", ui::BoldLarge, FocusCommand2));
    Command2->visible = false;
    Command3 = &add(ui::makeButton("Command3", {12000, 120, 1335, 495}, "Последние результаты", ui::BoldSmall,
                           FocusCommand3));
    Command3->wordWrap = true;
    Command4 = &add(ui::makeButton("Command4", {120, 720, 1335, 495}, "Добавить бегуна", ui::BoldSmall, FocusCommand4));
    Command4->wordWrap = true;
    TextTranz = &add(ui::makeTextBox("TextTranz", {3960, 240, 150, 195}, FocusTextTranz));
    // Never shown: addGuest uses this box as scratch space when it checks a stated time.
    TextTranz->text = "Text8";
    TextTranz->visible = false;

    CommandDb->onClick = [this] { commandDbClick(); };
    CommandDm->onClick = [this] { commandDmClick(); };
    CommandVb->onClick = [this] { commandVbClick(); };
    CommandVm->onClick = [this] { commandVmClick(); };
    Command1->onClick = [this] { startRace(); };
    Command2->onClick = [this] { newRace(); };
    Command3->onClick = [this] { showResults(); };
    Command4->onClick = [this] { addGuest(); };

    // Interval 0 leaves the race timer idle until startRace sets it to 100.
    Timer1 = &addTimer(host.scheduler(), "Timer1", 0, [this] { raceTick(); });
    TimerR = &addTimer(host.scheduler(), "TimerR", 5, [this] { timerRTick(); });
    // SkipCounter is read only when the clock is advanced for an event anyway.
    TimerR->setQuiet([] { return true; });
}

double MainWindow::distance() const
{
    return TextNumber(TextDist->text);
}

void MainWindow::drawLanes()
{
    // Six lines cut the height of 70 into seven lanes of 10, so a lane's centre is at 5, 15 and so
    // on up to the guest's 65.
    for (int y = 10; y <= 60; y += 10)
        track.line(0, y, 1000, y);
}

void MainWindow::activate()
{
    // The width of 1000 matches the position at which raceTick counts a runner as finished, so
    // positions are drawn unscaled.
    track.setScale(0, 70, 1000, 0);
    drawLanes();
}

void MainWindow::commandDbClick()
{
    // The else matters: with two separate tests, 100 would become 400 and then 1000 in one click.
    if (distance() == 100)
        TextDist->text = "400";
    else if (distance() == 400)
        TextDist->text = "1000";
}

void MainWindow::commandDmClick()
{
    if (distance() == 1000)
        TextDist->text = "400";
    else if (distance() == 400)
        TextDist->text = "100";
}

void MainWindow::commandVbClick()
{
    // Three tests in a row, each on what the one before left: one step per click.
    if (Timer1->interval() == 50)
        Timer1->setInterval(25);
    if (Timer1->interval() == 100)
        Timer1->setInterval(50);
    // Must stay last: at 200 the earlier tests fail and this one sets 100, whereas the reverse
    // order would run from 200 down to 25. An idle timer, at 0, matches no test.
    if (Timer1->interval() == 200)
        Timer1->setInterval(100);
}

void MainWindow::commandVmClick()
{
    // Here the longest interval is tested first, so 25 becomes 50 and stops there. Every tick adds
    // 0.1 to the race clock whatever the interval, so these buttons change the pace on screen, not
    // the seconds counted per tick.
    if (Timer1->interval() == 100)
        Timer1->setInterval(200);
    if (Timer1->interval() == 50)
        Timer1->setInterval(100);
    if (Timer1->interval() == 25)
        Timer1->setInterval(50);
}

void MainWindow::timerRTick()
{
    ++m_state.SkipCounter;
    // The counter runs from 0 to 49, and DiscardDraws multiplies it, so the moment of a click
    // decides how many draws are skipped.
    if (m_state.SkipCounter == 50)
        m_state.SkipCounter = 0;
}

std::array<Control *, 7> MainWindow::portraitLabelsInToggleOrder() const
{
    return {portraitLabel[6], portraitLabel[4], portraitLabel[5], portraitLabel[2],
            portraitLabel[1], portraitLabel[3], portraitLabel[GuestSlot]};
}

void MainWindow::setSelectionVisible(bool visible)
{
    // Includes the guest's portrait even when there is no guest; portraitClick ignores it then.
    for (int slot = 1; slot <= RunnerCount; ++slot)
        portrait[slot]->visible = visible;
    Label8->visible = visible;
    for (Control *c : portraitLabelsInToggleOrder())
        c->visible = visible;
}

void MainWindow::startRace()
{
    GameState &s = m_state;
    // Each finisher raises this by one, so raceTick sees the end at 7 with six runners and at 8
    // with the guest.
    s.NextPlace = 1;
    Timer1->setInterval(100);
    // Has to precede the attribute draws below, or they would not depend on when the button was
    // clicked.
    s.DiscardDraws(1);
    for (int k = 1; k <= 6; ++k) {
        // A prepared runner keeps the attributes already in RaceAttr.
        if (s.Prepared[k] != 0)
            continue;
        RaceAttrs &attrs = s.RaceAttr[k];
        attrs.single = true;
        for (int a = 1; a <= 4; ++a)
            attrs.value[a] = float(RosterBase[k][a] + s.RandomInt(3));
    }
    s.GuestInRace = s.GuestPresent != 0 ? 1 : 0;
    if (s.GuestInRace != 0 && s.Prepared[GuestSlot] == 0) {
        const double t100 = TextNumber(s.GuestStatedTimes[1]);
        const double t400 = TextNumber(s.GuestStatedTimes[2]);
        // Stated times of 12.5 and 60 give q1 = floor(15) = 15 and q2 = floor(596 / 47.5) = 12.
        // The ranges addGuest accepts keep t400 - t100 at 27 or more, so neither divisor can be
        // zero.
        const double q1 = std::floor(187.5 / t100);
        const double q2 = std::floor(596 / (t400 - t100));
        RaceAttrs &attrs = s.RaceAttr[GuestSlot];
        // Keeps the guest's motion arithmetic in double, while the runners drawn above use float.
        attrs.single = false;
        // The draws go to attributes 1, 4, 2, 3 in that order; reordering these lines would hand
        // each attribute a different random number.
        attrs.value[1] = q1 + s.RandomInt(3);
        attrs.value[4] = q1 + s.RandomInt(3) - 1;
        attrs.value[2] = q2 + s.RandomInt(3) - 1;
        attrs.value[3] = q2 + s.RandomInt(3);
    }
    Command1->visible = false;
    Command2->visible = true;
    s.RaceState = RaceStateStarted;
    // raceTick reads the distance on every tick and files the results under it, so it must not
    // change before newRace.
    CommandDb->enabled = false;
    CommandDm->enabled = false;
    setSelectionVisible(false);
}

void MainWindow::newRace()
{
    GameState &s = m_state;
    s.RaceState = RaceStateReset;
    Timer1->setInterval(0);
    // Clearing these marks lets portraits be chosen again, makes the first tick draw new start
    // lengths and makes startRace redraw every runner's attributes. The guest himself stays.
    for (int k = 1; k <= RunnerCount; ++k) {
        s.Chosen[k] = 0;
        s.StartLenDrawn[k] = 0;
        s.Finished[k] = 0;
        s.Prepared[k] = 0;
    }
    s.RaceClock = 0;
    // Makes the first tick of the next race discard draws again.
    s.SkipDone = 0;
    Command1->visible = true;
    Command2->visible = false;
    TextV->text.clear();
    for (int k = 1; k <= RunnerCount; ++k)
        placeBox[k]->text.clear();
    for (int k = 1; k <= RunnerCount; ++k)
        timeBox[k]->text.clear();
    track.clear();
    // Clearing the track wipes the lane lines too.
    drawLanes();
    for (int k = 1; k <= RunnerCount; ++k)
        s.Pos[k] = 0;
    CommandDb->enabled = true;
    CommandDm->enabled = true;
    setSelectionVisible(true);
}

void MainWindow::portraitClick(int slot)
{
    GameState &s = m_state;
    if (slot == GuestSlot && s.GuestPresent == 0)
        return;
    // The guest is marked with 1, the others with their slot number; either is nonzero, so it
    // differs from the 0 that newRace writes.
    const int mark = slot == GuestSlot ? 1 : slot;
    if (s.Chosen[slot] == mark)
        return;
    s.Chosen[slot] = mark;
    m_host.showWindow(ui::WindowId::Preparation);
    m_host.hideWindow(ui::WindowId::Main);
    s.PrepSlot = slot;
}

void MainWindow::showResults()
{
    m_host.showWindow(ui::WindowId::Results);
}

} // namespace race
