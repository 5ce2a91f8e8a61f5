#include <cmath>

#include "race/mainwindow.h"
#include "race/values.h"

namespace race {

namespace {

// Lane centres: the guest on top, then slots 1 to 6 downwards.
double laneCentre(int slot)
{
    return slot == GuestSlot ? 65 : 65 - 10 * slot;
}

} // namespace

void MainWindow::raceTick()
{
    GameState &s = m_state;
    if (s.RaceState == RaceStateReset)
        return;
    track.clear();
    drawLanes();
    s.RaceClock += 0.1;
    // The clock keeps its accumulated error, which the runners' phase A reads;
    // shown, it is rounded to tenths so that 6.0 does not read 5.99999999999999.
    TextV->text = NumberText(std::round(s.RaceClock * 10) / 10);

    const double dist = distance();
    const DistanceModel *model = distanceModel(dist);
    if (!model)
        return; // TextDist only ever holds one of the three distances
    if (s.SkipDone != 1) {
        s.DiscardDraws(model->discardPerCount);
        s.SkipDone = 1;
    }
    for (int k = 1; k <= RunnerCount; ++k) {
        if (k == GuestSlot && s.GuestInRace == 0)
            break;
        if (s.StartLenDrawn[k] != 1) {
            s.StartLen[k] = s.RandomInt(model->startRange) + model->startBase;
            s.StartLenDrawn[k] = 1;
        }
        if (s.Finished[k] == 1)
            continue;
        if (s.Pos[k] >= 1000) {
            placeBox[k]->text = NumberText(double(s.NextPlace));
            timeBox[k]->text = TextV->text;
            ++s.NextPlace;
            s.Finished[k] = 1;
        }
        s.Pos[k] = model->step(s.Pos[k], s.StartLen[k], s.RaceAttr[k], s.RaceClock);
        track.circle(s.Pos[k], laneCentre(k), 3);
    }

    if (s.NextPlace == 7 + s.GuestInRace) {
        Timer1->setInterval(0);
        const std::optional<LastResultsOf> results = s.lastResults(dist);
        for (int k = 1; k <= RunnerCount; ++k)
            results->places[k] = TextNumber(placeBox[k]->text);
        for (int k = 1; k <= RunnerCount; ++k)
            results->times[k] = timeBox[k]->text;
    }
}

} // namespace race
