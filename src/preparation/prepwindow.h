#pragma once

#include "race/gamestate.h"
#include "ui/host.h"
#include "ui/window.h"

namespace preparation {

// «Подготовка»: one runner's preparation.
class PrepWindow : public ui::WindowModel {
public:
    PrepWindow(ui::Host &host, race::GameState &state);

    void closeRequested() override;

private:
    ui::Host &m_host;
    race::GameState &m_state;
};

} // namespace preparation
