#include <array>
#include <string>

#include "race/mainwindow.h"
#include "race/values.h"

namespace race {

namespace {

const std::string CreationTitle = "Создание бегуна";
const std::string MotivationTitle = "Оценка мотивации";

const std::string SurnamePrompt = "Введите вашу фамилию:";
const std::string Time100Prompt =
    "За сколько секунд в среднем вы пробегаете 100м (В пределе от 9с до 23с)?";
const std::string Time400Prompt =
    "За сколько секунд в среднем вы пробегаете 400м? (В пределе от 50с до 110с)";

const std::array<std::string, 5> MotivationQuestions{
    "Располагаете ли вы достаточным для занятий спортом временем?",
    "Готовы ли вы к регулярным физическим нагрузкам?",
    "Вы волевой человек?",
    "Вы можете оставить важные дела ради обычной тренировки?",
    "Сможете ли вы помимо обязательных тренировок устраивать для себя дополнительные нагрузки?",
};

// A stated time stands when it reads as a nonzero number and, taken as a
// whole, is a number within [low, high]. The race start and the preparation
// window divide by these times, so "12 с" or "9,5" must not slip through on
// their leading digits.
bool statedTimeAccepted(ui::Control &scratch, const std::string &typed, double low, double high)
{
    scratch.text = typed;
    if (TextNumber(scratch.text) / 2 == 0)
        return false;
    if (!IsNumberText(typed))
        return false;
    const double t = TextNumber(typed);
    return !(t < low || t > high);
}

} // namespace

void MainWindow::addGuest()
{
    GameState &s = m_state;
    // Ticks delivered while a dialog is open already see the guest.
    s.GuestPresent = 1;
    Command4->visible = false;
    Label10->visible = false;

    const auto questionnaire = [&] {
        s.GuestSurname = m_host.inputBox(SurnamePrompt, CreationTitle);
        if (s.GuestSurname.empty())
            return false;
        s.GuestStatedTimes[1] = m_host.inputBox(Time100Prompt, CreationTitle);
        if (!statedTimeAccepted(*TextTranz, s.GuestStatedTimes[1], 9, 23))
            return false;
        s.GuestStatedTimes[2] = m_host.inputBox(Time400Prompt, CreationTitle);
        if (!statedTimeAccepted(*TextTranz, s.GuestStatedTimes[2], 50, 110))
            return false;
        for (const std::string &question : MotivationQuestions) {
            if (m_host.askYesNo(question, MotivationTitle))
                s.GuestMotivation = s.GuestMotivation.value_or(0) + 1;
        }
        return true;
    };

    if (!questionnaire()) {
        s.GuestPresent = 0;
        Command4->visible = true;
    }
    Label10->visible = true;
    Label10->text = s.GuestSurname;
    LabelGost->text = s.GuestSurname;
}

} // namespace race
