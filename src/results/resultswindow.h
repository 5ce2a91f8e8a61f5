#pragma once

#include "race/gamestate.h"
#include "ui/host.h"
#include "ui/window.h"

namespace results {

// «Результаты»: the last results per distance.
class ResultsWindow : public ui::WindowModel {
public:
    ResultsWindow(ui::Host &host, race::GameState &state);

    void closeRequested() override;

private:
    ui::Host &m_host;
    race::GameState &m_state;
};

} // namespace results
