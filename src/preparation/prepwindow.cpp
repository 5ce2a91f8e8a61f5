#include "preparation/prepwindow.h"

namespace preparation {

PrepWindow::PrepWindow(ui::Host &host, race::GameState &state)
    : ui::WindowModel(ui::WindowId::Preparation, "Подготовка", {2550, 3960, 13485, 6930}),
      m_host(host), m_state(state)
{
}

void PrepWindow::closeRequested()
{
}

} // namespace preparation
