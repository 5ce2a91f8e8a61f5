#include "results/resultswindow.h"

namespace results {

ResultsWindow::ResultsWindow(ui::Host &host, race::GameState &state)
    : ui::WindowModel(ui::WindowId::Results, "Результаты", {9495, 8460, 5490, 4110}),
      m_host(host), m_state(state)
{
}

void ResultsWindow::closeRequested()
{
    m_host.hideWindow(ui::WindowId::Results);
}

} // namespace results
