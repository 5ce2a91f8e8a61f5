/*
 * Builds the results board as a set of control models and fills it on request. The constructor
 * lays the controls out from two constant tables and keeps pointers to those it needs later,
 * indexed by race slot. Clicking a distance button reads that distance's last results from the
 * shared game state and writes them into the text boxes. Nothing here touches a widget: the shell
 * compares the models with what it shows after each event and carries the changes over.
 */
#include "results/resultswindow.h"

#include <array>
#include <string>

#include "race/values.h"
#include "ui/controls.h"

namespace results {

using race::GuestSlot;
using ui::Control;
using ui::Rect;

namespace {

// Keyboard focus order, first to last.
enum Focus {
    // The gaps leave room for the numbered boxes: Text1 to Text6 take 1 to 6, so Command2 is 7,
    // and Text7 to Text12 take 10 to 15, so Text13 is 16.
    FocusCommand1, FocusText1, FocusCommand2 = FocusText1 + 6, FocusCommand3, FocusCommand4,
    FocusText7, FocusText13 = FocusText7 + 6, FocusText14,
};

struct DistanceButton {
    const char *name;
    int top;
    const char *caption;
    ui::Font font;
    int focus;
    double distance;
};

const std::array<DistanceButton, 3> DistanceButtons{{
    {"Command1", 360, "100 м", ui::BoldMedium, FocusCommand1, 100},
    {"Command2", 1200, "400 м", ui::BoldMedium, FocusCommand2, 400},
    {"Command3", 2040, "1000 м", ui::BoldSmall, FocusCommand3, 1000},
}};

// Measures are in twips, 15 to a pixel: a top of 960 lies 64 pixels down.
struct Row {
    int top;
    const char *label;
    int labelWidth;
    int labelHeight;
    const char *caption;
    int placeBox, timeBox; // numbers of the Text boxes
};

// Index = slot; the guest's row stands on top.
const std::array<Row, 8> Rows{{
    {0, "", 0, 0, "", 0, 0},
    {960, "Label1", 975, 375, "Ладейкин", 1, 7},
    {1440, "Label2", 1335, 495, "Тарпанюк", 2, 8},
    {1920, "Label3", 1215, 375, "Дюжиков", 3, 9},
    {2400, "Label4", 1335, 495, "Ноздрянин", 4, 10},
    {2880, "Label5", 1215, 375, "Ружников", 5, 11},
    {3360, "Label6", 1335, 375, "Фьялков", 6, 12},
    {480, "Label8", 1215, 375, "Гость", 13, 14},
}};

// Expects 1 to 14, in three runs because buttons sit between them in the order: box 6 gives 6, box
// 7 gives 10, box 14 gives 17.
int boxFocus(int number)
{
    if (number <= 6)
        return FocusText1 + number - 1;
    return number <= 12 ? FocusText7 + number - 7 : FocusText13 + number - 13;
}

} // namespace

ResultsWindow::ResultsWindow(ui::Host &host, race::GameState &state)
    : ui::WindowModel(ui::WindowId::Results, "Результаты", Place),
      m_host(host), m_state(state)
{
    std::array<Control *, 3> distanceButtons{};
    for (size_t i = 0; i < DistanceButtons.size(); ++i) {
        const DistanceButton &b = DistanceButtons[i];
        distanceButtons[i] = &add(ui::makeButton(b.name, {240, b.top, 1455, 615}, b.caption, b.font, b.focus));
        const double distance = b.distance;
        distanceButtons[i]->onClick = [this, distance] { distanceClick(distance); };
    }
    Command1 = distanceButtons[0];
    Command2 = distanceButtons[1];
    Command3 = distanceButtons[2];
    Command4 = &add(ui::makeButton("Command4", {240, 2880, 1455, 615}, "Выход", ui::BoldMedium, FocusCommand4));
    Command4->onClick = [this] { exitClick(); };

    Label7 = &add(ui::makeLabel("Label7", {3960, 120, 1335, 255}, "Место, время", ui::BoldSmall));
    // Slot 0 is left out, so its pointers stay null and loops over the boxes must start at 1.
    for (int slot : {GuestSlot, 1, 2, 3, 4, 5, 6}) {
        const Row &row = Rows[slot];
        nameLabel[slot] = &add(ui::makeLabel(row.label, {2280, row.top, row.labelWidth, row.labelHeight},
                                     row.caption, ui::BoldMedium));
        placeBox[slot] = &add(ui::makeTextBox("Text" + std::to_string(row.placeBox),
                                      {3960, row.top, slot == 5 ? 270 : 255, 375}, boxFocus(row.placeBox)));
        timeBox[slot] = &add(ui::makeTextBox("Text" + std::to_string(row.timeBox), {4320, row.top, 975, 375},
                                     boxFocus(row.timeBox)));
    }
    Label8 = nameLabel[GuestSlot];
}

void ResultsWindow::load()
{
    Label8->text = m_state.GuestSurname;
}

void ResultsWindow::closeRequested()
{
    exitClick();
}

void ResultsWindow::distanceClick(double distance)
{
    // Without results for the distance, the boxes keep their earlier contents.
    const std::optional<race::LastResultsOf> results = m_state.lastResults(distance);
    if (!results)
        return;
    // All fourteen, whatever they hold: an unset element empties its box.
    for (int k = 1; k <= 6; ++k)
        placeBox[k]->text = race::NumberText(results->places[k]);
    placeBox[GuestSlot]->text = race::NumberText(results->places[GuestSlot]);
    // Times are already text, so unlike places they need no conversion.
    for (int k = 1; k <= 6; ++k)
        timeBox[k]->text = results->times[k];
    timeBox[GuestSlot]->text = results->times[GuestSlot];
}

void ResultsWindow::exitClick()
{
    // The controls outlive the hiding, so their texts are still there at the next showing.
    m_host.hideWindow(ui::WindowId::Results);
}

} // namespace results
