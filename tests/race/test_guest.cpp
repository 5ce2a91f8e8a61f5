/*
 * Drives the guest questionnaire with scripted answers and checks what it leaves in the game
 * state, in the main window and in the races that follow. Answers are queued on f.dialogs first,
 * and the click on Command4 then takes them in order. An answer may carry a callback that runs
 * while its dialog waits, and through these callbacks the tests let the clock tick in the middle
 * of the questionnaire. Each table row gets its own ProgramFixture, because a created guest stays
 * for the rest of the program.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "race/gamestate.h"
#include "support/scripted.h"

using race::GuestSlot;
using testing_support::ProgramFixture;

namespace {

// What one dialog has to show; question is true for a yes/no question and false for a text input.
struct Dialog {
    const char *prompt;
    const char *title;
    bool question;
};

// Every dialog of a completed questionnaire, in the order asked.
const std::array<Dialog, 8> Questionnaire{{
    {"Введите вашу фамилию:", "Создание бегуна", false},
    {"За сколько секунд в среднем вы пробегаете 100м (В пределе от 9с до 23с)?", "Создание бегуна", false},
    {"За сколько секунд в среднем вы пробегаете 400м? (В пределе от 50с до 110с)", "Создание бегуна", false},
    {"Располагаете ли вы достаточным для занятий спортом временем?", "Оценка мотивации", true},
    {"Готовы ли вы к регулярным физическим нагрузкам?", "Оценка мотивации", true},
    {"Вы волевой человек?", "Оценка мотивации", true},
    {"Вы можете оставить важные дела ради обычной тренировки?", "Оценка мотивации", true},
    {"Сможете ли вы помимо обязательных тренировок устраивать для себя дополнительные нагрузки?",
     "Оценка мотивации", true},
}};

// Queues answers without opening a dialog, so it has to come before the click that asks for them.
// Texts go in ahead of the yes/no answers, as the questionnaire asks its three inputs before its
// five questions.
void script(testing_support::ScriptedDialogs &d, const std::vector<std::string> &texts,
            const std::vector<bool> &yes = {})
{
    for (const std::string &t : texts)
        d.answerText(t);
    for (bool y : yes)
        d.answerYesNo(y);
}

// Answers a whole questionnaire that creates a guest with the given times.
void createGuest(ProgramFixture &f, const std::string &t100 = "12", const std::string &t400 = "60",
                 const std::string &surname = "Гостев")
{
    // Five times Yes, so a guest made here has a motivation of 5.
    script(f.dialogs, {surname, t100, t400}, {true, true, true, true, true});
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(f.clickMain("Command4"));
    ASSERT_EQ(f.state().GuestPresent, 1);
}

// Advances the clock until the race timer stops, at most the given time.
void runUntilStopped(ProgramFixture &f, int64_t limitMs)
{
    // Moves in whole seconds, so the clock may run up to a second past the last race tick. A race
    // that does not end leaves the loop at the limit with the timer still running, which callers
    // have to check for themselves.
    for (int64_t t = 0; t < limitMs && f.main().Timer1->interval() != 0; t += 1000)
        f.program.advanceBy(1000);
}

// Where the questionnaire ends. A rejection closes it at the named input, and the dialogs after
// that one are not opened.
enum class Outcome { Created, RejectedAtSurname, RejectedAt100, RejectedAt400 };

struct AnswerCase {
    std::string label;
    std::vector<std::string> answers; // the input dialogs in order; a missing answer is a cancel
    Outcome outcome;
};

// The rows of the table test. A rejected row lists nothing beyond the refused answer, and a row
// that ends in a cancel leaves that answer out.
std::vector<AnswerCase> answerCases()
{
    const std::string longJunk(10000, 'x');
    const std::string longDigits(10000, '1');                // far beyond any double
    // 9998 zeros and two digits make 10000 characters, as long as the junk texts, so length by
    // itself cannot be what gets those refused.
    const std::string longTwelve = std::string(9998, '0') + "12"; // a long way of writing 12
    const std::string longSixty = std::string(9998, '0') + "60";
    const std::string blanks(10000, ' ');
    // The length of 3 keeps the NUL and the 2 behind it, where the bare literal would end at the
    // 1. The literal is in two pieces because \02 would be read as one octal escape.
    const std::string withNul("1\0" "2", 3);
    using O = Outcome;
    // Both ranges include their bounds: 9 and 23 pass while 8.99 and 23.01 fail, and likewise 50
    // and 110 against 49.99 and 110.01. A time may have blanks around it, a plus sign, leading
    // zeros and a point followed by digits. A comma, an exponent, a trailing point, a tab or any
    // letter makes the whole text no number.
    return {
        // Surname
        {"cancel at the surname", {}, O::RejectedAtSurname},
        {"empty surname", {""}, O::RejectedAtSurname},
        {"blank surname", {"   ", "12", "60"}, O::Created},
        {"long surname", {longJunk, "12", "60"}, O::Created},
        {"surname of control characters", {"\t\n\x1b", "12", "60"}, O::Created},
        {"surname of a NUL", {std::string(1, '\0'), "12", "60"}, O::Created},
        // 100 m: bounds and neighbours
        {"100 m 9", {"Иванов", "9", "60"}, O::Created},
        {"100 m 23", {"Иванов", "23", "60"}, O::Created},
        {"100 m 8", {"Иванов", "8"}, O::RejectedAt100},
        {"100 m 24", {"Иванов", "24"}, O::RejectedAt100},
        {"100 m 8.99", {"Иванов", "8.99"}, O::RejectedAt100},
        {"100 m 23.01", {"Иванов", "23.01"}, O::RejectedAt100},
        {"100 m 9.0", {"Иванов", "9.0", "60"}, O::Created},
        {"100 m 12.5", {"Иванов", "12.5", "60"}, O::Created},
        {"100 m with blanks around", {"Иванов", "  12  ", "60"}, O::Created},
        {"100 m +12", {"Иванов", "+12", "60"}, O::Created},
        {"100 m zero-padded, 10000 characters", {"Иванов", longTwelve, "60"}, O::Created},
        // 100 m: the zero test and texts that are no number as a whole
        {"100 m 0", {"Иванов", "0"}, O::RejectedAt100},
        {"100 m -0", {"Иванов", "-0"}, O::RejectedAt100},
        {"100 m empty", {"Иванов", ""}, O::RejectedAt100},
        {"cancel at 100 m", {"Иванов"}, O::RejectedAt100},
        {"100 m -12", {"Иванов", "-12"}, O::RejectedAt100},
        {"100 m 12abc", {"Иванов", "12abc"}, O::RejectedAt100},
        {"100 m 9,5", {"Иванов", "9,5"}, O::RejectedAt100},
        {"100 m 1e1", {"Иванов", "1e1"}, O::RejectedAt100},
        {"100 m 12 с", {"Иванов", "12 с"}, O::RejectedAt100},
        {"100 m 12.", {"Иванов", "12."}, O::RejectedAt100},
        {"100 m lone point", {"Иванов", "."}, O::RejectedAt100},
        {"100 m signs only", {"Иванов", "+-"}, O::RejectedAt100},
        {"100 m blanks", {"Иванов", "   "}, O::RejectedAt100},
        {"100 m 10000 blanks", {"Иванов", blanks}, O::RejectedAt100},
        {"100 m 10000 letters", {"Иванов", longJunk}, O::RejectedAt100},
        {"100 m 10000 digits", {"Иванов", longDigits}, O::RejectedAt100},
        {"100 m fullwidth digits", {"Иванов", "１２"}, O::RejectedAt100},
        {"100 m tab before", {"Иванов", "\t12"}, O::RejectedAt100},
        {"100 m newline after", {"Иванов", "12\n"}, O::RejectedAt100},
        {"100 m escape after", {"Иванов", "12\x1b"}, O::RejectedAt100},
        {"100 m NUL inside", {"Иванов", withNul}, O::RejectedAt100},
        // 400 m: bounds and neighbours
        {"400 m 50", {"Петров", "12", "50"}, O::Created},
        {"400 m 110", {"Петров", "12", "110"}, O::Created},
        {"400 m 49", {"Петров", "12", "49"}, O::RejectedAt400},
        {"400 m 111", {"Петров", "12", "111"}, O::RejectedAt400},
        {"400 m 49.99", {"Петров", "12", "49.99"}, O::RejectedAt400},
        {"400 m 110.01", {"Петров", "12", "110.01"}, O::RejectedAt400},
        {"400 m +60", {"Петров", "12", "+60"}, O::Created},
        {"400 m zero-padded, 10000 characters", {"Петров", "12", longSixty}, O::Created},
        // 400 m: the zero test and texts that are no number as a whole
        {"400 m 0", {"Петров", "12", "0"}, O::RejectedAt400},
        {"400 m empty", {"Петров", "12", ""}, O::RejectedAt400},
        {"cancel at 400 m", {"Петров", "12"}, O::RejectedAt400},
        {"400 m -60", {"Петров", "12", "-60"}, O::RejectedAt400},
        {"400 m 60abc", {"Петров", "12", "60abc"}, O::RejectedAt400},
        {"400 m 60,5", {"Петров", "12", "60,5"}, O::RejectedAt400},
        {"400 m 6e1", {"Петров", "12", "6e1"}, O::RejectedAt400},
        {"400 m 60 с", {"Петров", "12", "60 с"}, O::RejectedAt400},
        {"400 m lone point", {"Петров", "12", "."}, O::RejectedAt400},
        {"400 m blanks", {"Петров", "12", "   "}, O::RejectedAt400},
        {"400 m 10000 letters", {"Петров", "12", longJunk}, O::RejectedAt400},
        {"400 m 10000 digits", {"Петров", "12", longDigits}, O::RejectedAt400},
        {"400 m fullwidth digits", {"Петров", "12", "６０"}, O::RejectedAt400},
        {"400 m tab after", {"Петров", "12", "60\t"}, O::RejectedAt400},
    };
}

} // namespace

// Runs each row through one click on Command4 and derives the expected dialogs, state and labels
// from how many inputs the row gets to see.
TEST(GuestQuestionnaire, AnswersAndOutcomes)
{
    for (const AnswerCase &c : answerCases()) {
        SCOPED_TRACE(c.label);
        // A fresh program for each row, since a created guest hides Command4 and the next row
        // could not open the questionnaire.
        ProgramFixture f;
        // Yes, No, Yes, Yes, No: a score of 3 if the questions are reached.
        script(f.dialogs, c.answers, {true, false, true, true, false});
        // True for rejected rows as well: the result tells that the button could be clicked, not
        // that a guest came of it.
        ASSERT_TRUE(f.clickMain("Command4"));

        // An answer the row leaves out reads as an empty string, which is also what a cancelled
        // input stores.
        const auto answer = [&](size_t i) { return i < c.answers.size() ? c.answers[i] : std::string(); };
        const bool created = c.outcome == Outcome::Created;
        // Input dialogs opened, the refused one included: a row rejected at 100 m has seen the
        // surname and the 100 m input, so 2. A created guest has seen all 3 and the five
        // questions, 8 dialogs in all.
        const size_t inputsAsked = c.outcome == Outcome::RejectedAtSurname ? 1
                                   : c.outcome == Outcome::RejectedAt100   ? 2
                                                                           : 3;
        // Has to stop the test on a mismatch, because the loop below indexes the eight entries of
        // Questionnaire by the number of dialogs asked.
        ASSERT_EQ(f.dialogs.asked.size(), created ? 8u : inputsAsked);
        for (size_t i = 0; i < f.dialogs.asked.size(); ++i)
            EXPECT_EQ(f.dialogs.asked[i].prompt, Questionnaire[i].prompt) << i;

        const race::GameState &s = f.state();
        EXPECT_EQ(s.GuestPresent, created ? 1 : 0);
        EXPECT_EQ(s.GuestSurname, answer(0));
        // A refused time is stored as typed, and one that was not asked for stays empty. The row
        // with 8 for 100 m leaves "8" here and "" for 400 m.
        EXPECT_EQ(s.GuestStatedTimes[1], inputsAsked >= 2 ? answer(1) : "");
        EXPECT_EQ(s.GuestStatedTimes[2], inputsAsked >= 3 ? answer(2) : "");
        // Three of the five scripted answers are Yes. After a rejection the questions are not
        // reached and there is no score at all, not a score of 0.
        EXPECT_EQ(s.GuestMotivation, created ? std::optional<int>(3) : std::nullopt);

        race::MainWindow &w = f.main();
        EXPECT_EQ(w.Command4->visible, !created);
        // Visible after either outcome; when the guest is rejected, Command4 is back as well.
        EXPECT_TRUE(w.Label10->visible);
        EXPECT_EQ(w.Label10->text, answer(0));
        EXPECT_EQ(w.LabelGost->text, answer(0));
        // The scratch box holds the last time it tested and stays hidden.
        EXPECT_EQ(w.TextTranz->text, inputsAsked >= 2 ? answer(inputsAsked - 1) : "Text8");
        EXPECT_FALSE(w.TextTranz->visible);
    }
}

// The table test compares prompts alone. This one goes through a complete questionnaire and also
// pins the title and the kind of each dialog.
TEST(GuestQuestionnaire, PromptsAndTitlesLetterForLetter)
{
    ProgramFixture f;
    script(f.dialogs, {"Гостев", "12", "60"}, {true, true, true, true, true});
    ASSERT_TRUE(f.clickMain("Command4"));
    ASSERT_EQ(f.dialogs.asked.size(), Questionnaire.size());
    for (size_t i = 0; i < Questionnaire.size(); ++i) {
        EXPECT_EQ(f.dialogs.asked[i].prompt, Questionnaire[i].prompt) << i;
        EXPECT_EQ(f.dialogs.asked[i].title, Questionnaire[i].title) << i;
        EXPECT_EQ(f.dialogs.asked[i].question, Questionnaire[i].question) << i;
    }
}

// The score is the number of Yes answers wherever they stand, so No, Yes, No, Yes, No gives 2.
// Without a single Yes the value stays unset instead of becoming 0.
TEST(GuestQuestionnaire, MotivationCountsYes)
{
    struct Case {
        std::vector<bool> yes; // fewer than five: the rest unanswered, which is No
        std::optional<int> motivation;
    };
    const Case cases[] = {
        {{false, false, false, false, false}, std::nullopt},
        {{true, true, true, true, true}, 5},
        {{true, false, false, false, false}, 1},
        {{false, false, false, false, true}, 1},
        {{false, true, false, true, false}, 2},
        {{}, std::nullopt},
    };
    for (const Case &c : cases) {
        ProgramFixture f;
        script(f.dialogs, {"Гостев", "12", "60"}, c.yes);
        ASSERT_TRUE(f.clickMain("Command4"));
        EXPECT_EQ(f.dialogs.asked.size(), 8u);
        // Motivation does not decide about admission: five times No still creates the guest.
        EXPECT_EQ(f.state().GuestPresent, 1);
        EXPECT_EQ(f.state().GuestMotivation, c.motivation) << c.yes.size();
    }
}

TEST(GuestQuestionnaire, NoSecondGuest)
{
    ProgramFixture f;
    createGuest(f);
    // These answers should stay in the queue. If a questionnaire opened after all, it would take
    // them, and the surname and the dialog count checked below would change.
    script(f.dialogs, {"Другой", "10", "55"});
    EXPECT_FALSE(f.clickMain("Command4"));
    // Not after a race and "Новый забег" either.
    ASSERT_TRUE(f.clickMain("Command1"));
    // No time passes between the two clicks, so the race is broken off at its start.
    ASSERT_TRUE(f.clickMain("Command2"));
    EXPECT_FALSE(f.main().Command4->visible);
    EXPECT_FALSE(f.clickMain("Command4"));
    // Still the eight dialogs from createGuest.
    EXPECT_EQ(f.dialogs.asked.size(), 8u);
    EXPECT_EQ(f.state().GuestSurname, "Гостев");
    EXPECT_EQ(f.state().GuestStatedTimes[1], "12");
    EXPECT_EQ(f.main().LabelGost->text, "Гостев");
}

// Three attempts in one program. An attempt overwrites the fields whose dialogs it reaches and
// leaves the others as an earlier attempt left them.
TEST(GuestQuestionnaire, RetryAfterRejectionOverwritesWhatItAsks)
{
    ProgramFixture f;
    // 200 is above the limit of 110, so this attempt ends at its third input and needs no yes/no
    // answers.
    script(f.dialogs, {"Первый", "12", "200"});
    ASSERT_TRUE(f.clickMain("Command4"));
    ASSERT_EQ(f.state().GuestPresent, 0);

    // Cancelled at once: only the surname is asked again.
    ASSERT_TRUE(f.clickMain("Command4"));
    EXPECT_EQ(f.state().GuestPresent, 0);
    EXPECT_EQ(f.state().GuestSurname, "");
    // Both times are left from the first attempt although nobody is present, so filled times are
    // no sign that a guest exists.
    EXPECT_EQ(f.state().GuestStatedTimes[1], "12");
    EXPECT_EQ(f.state().GuestStatedTimes[2], "200");
    EXPECT_EQ(f.main().LabelGost->text, "");
    EXPECT_TRUE(f.main().Command4->visible);

    script(f.dialogs, {"Второй", "13", "70"}, {true, false, false, false, false});
    ASSERT_TRUE(f.clickMain("Command4"));
    EXPECT_EQ(f.state().GuestPresent, 1);
    EXPECT_EQ(f.state().GuestSurname, "Второй");
    EXPECT_EQ(f.state().GuestStatedTimes[1], "13");
    EXPECT_EQ(f.state().GuestStatedTimes[2], "70");
    EXPECT_EQ(f.state().GuestMotivation, 1);
    EXPECT_EQ(f.main().Label10->text, "Второй");
    EXPECT_FALSE(f.main().Command4->visible);
    // Three dialogs up to the refused 400 m time, one for the cancelled surname and eight for the
    // complete questionnaire.
    EXPECT_EQ(f.dialogs.asked.size(), 3u + 1u + 8u);
}

// A tick while the questionnaire waits sees the guest as present, but the race
// it belongs to started without him and goes on so.
TEST(GuestDuringRace, TickInsideDialogSeesGuestButRacesWithoutHim)
{
    ProgramFixture f;
    ASSERT_TRUE(f.clickMain("Command1"));
    // Filled inside the callback, because what holds while a dialog waits is over once the click
    // returns. Fields such as present, clock and dialogOpen start at values the checks below
    // refuse, so the test cannot pass if the callback never runs.
    struct Inside {
        int present = -1;
        bool command4 = true, label10 = true, dialogOpen = false;
        int startLenDrawn = 0;
        int skipBefore = -1, skipAfter = -1;
        std::string clock;
        bool guestCircle = false;
    } in;
    f.dialogs.answerText("Гостев");
    f.dialogs.answerText("12", [&] {
        const race::GameState &s = f.state();
        in.skipBefore = s.SkipCounter;
        f.program.advanceBy(100); // the first race tick falls due
        in.skipAfter = s.SkipCounter;
        in.present = s.GuestPresent;
        in.command4 = f.main().Command4->visible;
        in.label10 = f.main().Label10->visible;
        in.dialogOpen = f.program.dialogOpen();
        in.startLenDrawn = s.StartLenDrawn[GuestSlot];
        in.clock = f.main().TextV->text;
        // A circle at x 0 and y 65 would be a runner waiting at the start in the lane between the
        // line at 60 and the track's edge at 70. One match anywhere among the shapes keeps the
        // flag set.
        for (const ui::Shape &sh : f.main().track.shapes())
            in.guestCircle = in.guestCircle || (sh.kind == ui::Shape::Circle && sh.x1 == 0 && sh.y1 == 65);
    });
    script(f.dialogs, {"60"}, {true, true, true, true, true});
    ASSERT_TRUE(f.clickMain("Command4"));

    EXPECT_TRUE(in.dialogOpen);
    EXPECT_EQ(in.clock, "0.1");
    EXPECT_EQ(in.present, 1);
    // Both are hidden while the questionnaire is open. Afterwards Label10 shows again, and
    // Command4 does so if no guest was created.
    EXPECT_FALSE(in.command4);
    EXPECT_FALSE(in.label10);
    // 100 ms hold twenty ticks of the 5 ms timer, and the counter wraps at 50: from 0 it would go
    // to 20, from 40 to 10.
    EXPECT_EQ(in.skipAfter, (in.skipBefore + 20) % 50);
    EXPECT_EQ(in.startLenDrawn, 0);
    EXPECT_FALSE(in.guestCircle);
    EXPECT_EQ(f.state().GuestPresent, 1);
    EXPECT_EQ(f.state().StartLenDrawn[GuestSlot], 0);
}

// A guest who turns up while a race runs waits for the next one: the race ends
// on the tick it would have ended on without him, with the same draws and the
// same results, whether he was created, is still being asked or was rejected.
struct LateGuestCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char *name;
    std::function<void(ProgramFixture &)> arrive; // one second into the race
    bool created;
};

// googletest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const LateGuestCase &c, std::ostream *os)
{
    *os << c.name;
}

class LateGuest : public ::testing::TestWithParam<LateGuestCase> {};

// Runs the same race in two programs, one undisturbed and one with the late arrival, and compares
// them. The second program then starts another race, in which a created guest has to take part.
TEST_P(LateGuest, RaceEndsAsWithoutHimAndTheNextOneRunsHim)
{
    // Hides the enum of the same name within this test.
    struct Outcome {
        std::string clock;
        // The number of random draws shows whether the guest used any, even where places and times
        // happen to agree.
        long draws = 0;
        race::Places places;
        race::Times times;
    };
    auto race = [](ProgramFixture &f, const std::function<void(ProgramFixture &)> &arrive) {
        // 7 ms hold one 5 ms tick, so the counter stands at 1.
        f.program.advanceTo(7); // the counter away from 0, so that the start discards
        // EXPECT and not ASSERT, since ASSERT returns without a value and would not compile in a
        // lambda that returns an Outcome.
        EXPECT_TRUE(f.clickMain("Command1"));
        f.program.advanceBy(1000);
        // The undisturbed run passes an empty function, and calling that would throw.
        if (arrive)
            arrive(f);
        // Does nothing if the race already ended inside a dialog during arrive.
        runUntilStopped(f, 300000);
        EXPECT_EQ(f.main().Timer1->interval(), 0) << "the race did not end";
        return Outcome{f.main().TextV->text, f.random.draws, f.state().Places100, f.state().Times100};
    };
    ProgramFixture alone;
    const Outcome expected = race(alone, {});
    // Two empty clocks would compare equal below and prove nothing.
    ASSERT_FALSE(expected.clock.empty());

    ProgramFixture f;
    const Outcome got = race(f, GetParam().arrive);
    EXPECT_EQ(got.clock, expected.clock);
    EXPECT_EQ(got.draws, expected.draws);
    EXPECT_EQ(got.places, expected.places);
    EXPECT_EQ(got.times, expected.times);
    EXPECT_EQ(f.state().StartLenDrawn[GuestSlot], 0);
    EXPECT_EQ(f.main().placeBox[GuestSlot]->text, "");
    ASSERT_EQ(f.state().GuestPresent, GetParam().created ? 1 : 0);

    // The next race runs him from its start, and ends with him.
    race::GameState &s = f.state();
    // Command1 is hidden since the first start, and this click brings it back.
    ASSERT_TRUE(f.clickMain("Command2"));
    // Adding the counter takes the discarded draws out of the count. With 500 draws so far and a
    // counter of 10, before is 510; a start with the guest ends at 538, which leaves 28: four
    // draws for each of seven runners. Six runners leave 24. The counter has to be read before the
    // start, and the click itself takes no time.
    const long before = f.random.draws + s.SkipCounter; // the start discards as many
    ASSERT_TRUE(f.clickMain("Command1"));
    EXPECT_EQ(f.random.draws - before, GetParam().created ? 28 : 24);
    runUntilStopped(f, 300000);
    ASSERT_EQ(f.main().Timer1->interval(), 0);
    // The guest's slot gets a place even if he did not run; it is 0 then, and his time is empty.
    ASSERT_TRUE(s.Places100[GuestSlot].has_value());
    if (GetParam().created) {
        // NextPlace ends one above the number of finishers, so 8 after seven runners and 7 after
        // six.
        EXPECT_EQ(s.NextPlace, 8);
        EXPECT_GE(*s.Places100[GuestSlot], 1);
        EXPECT_FALSE(s.Times100[GuestSlot].empty());
    } else {
        EXPECT_EQ(s.NextPlace, 7);
        EXPECT_EQ(*s.Places100[GuestSlot], 0);
        EXPECT_EQ(s.Times100[GuestSlot], "");
    }
}

// The first guest answers everything without time passing, the second is still being asked when
// the race ends, and the third is refused after ticks that ran during his questionnaire.
INSTANTIATE_TEST_SUITE_P(
    GuestDuringRace, LateGuest,
    ::testing::Values(
        LateGuestCase{"Created", [](ProgramFixture &f) { createGuest(f); }, true},
        LateGuestCase{"RaceEndsWhileTheQuestionnaireWaits",
                      [](ProgramFixture &f) {
                          f.dialogs.answerText("Гостев");
                          f.dialogs.answerText("12", [&f] { f.program.advanceBy(20000); });
                          f.dialogs.answerText("60");
                          // The race runs to its end while the first of the five questions waits.
                          f.dialogs.answerYesNo(true, [&f] { runUntilStopped(f, 300000); });
                          // The other four Yes answers; the first one is queued above with its
                          // callback.
                          script(f.dialogs, {}, {true, true, true, true});
                          ASSERT_TRUE(f.clickMain("Command4"));
                      },
                      true},
        LateGuestCase{"Rejected",
                      [](ProgramFixture &f) {
                          f.dialogs.answerText("Гостев");
                          // Five seconds of the race pass before the 8, which is below the limit
                          // of 9, is refused.
                          f.dialogs.answerText("8", [&f] { f.program.advanceBy(5000); });
                          ASSERT_TRUE(f.clickMain("Command4"));
                      },
                      false}),
    [](const ::testing::TestParamInfo<LateGuestCase> &info) { return std::string(info.param.name); });

// Here the rejection comes at the 400 m input, after the surname and the 100 m time were accepted
// and race ticks ran with the guest counted as present.
TEST(GuestDuringRace, RejectedAfterTickInsideDialogRaceEndsWithoutHim)
{
    ProgramFixture f;
    ASSERT_TRUE(f.clickMain("Command1"));
    int presentInside = -1;
    f.dialogs.answerText("Гостев");
    f.dialogs.answerText("12");
    f.dialogs.answerText("abc", [&] {
        f.program.advanceBy(500);
        presentInside = f.state().GuestPresent;
    });
    ASSERT_TRUE(f.clickMain("Command4"));
    // Makes sure that the ticks really met a present guest; without that the rest would check an
    // ordinary race.
    ASSERT_EQ(presentInside, 1);
    ASSERT_EQ(f.state().GuestPresent, 0);

    runUntilStopped(f, 300000);
    EXPECT_EQ(f.main().Timer1->interval(), 0);
    EXPECT_EQ(f.state().NextPlace, 7);
    ASSERT_TRUE(f.state().Places100[GuestSlot].has_value());
    EXPECT_EQ(*f.state().Places100[GuestSlot], 0);
    EXPECT_EQ(f.state().Times100[GuestSlot], "");
}

// Pins the guest's attributes exactly, by scripting the draws at the start of the race.
TEST(GuestRaceStart, AttributesFollowStatedTimes)
{
    struct Case {
        const char *t100, *t400;
        // Attributes 1 to 4 with the guest's three draws all 0, all 2, and 0, 2, 1, 0
        // (his draws go to attributes 1, 4, 2, 3 in that order).
        std::array<int, 4> low, high, mixed;
    };
    // With all draws 0 the attributes are q1, q2 - 1, q2 and q1 - 1, and each draw adds 0, 1 or 2.
    // q2 is 596 over the difference of the two times, rounded down: 60 - 12.5 is 47.5, which gives
    // 12. The mixed draws then make 15 + 0, 11 + 1, 12 + 0 and 14 + 2.
    const Case cases[] = {
        {"12.5", "60", {15, 11, 12, 14}, {17, 13, 14, 16}, {15, 12, 12, 16}}, // q1 15, q2 12
        {"9", "110", {20, 4, 5, 19}, {22, 6, 7, 21}, {20, 5, 5, 21}},          // q1 20, q2 5
        {"23", "50", {8, 21, 22, 7}, {10, 23, 24, 9}, {8, 22, 22, 9}},          // q1 8, q2 22
        // 68.9 - 9.3 is a hair above 59.6 in double, so 596 over it falls short of 10
        {"9.3", "68.9", {20, 8, 9, 19}, {22, 10, 11, 21}, {20, 9, 9, 21}},      // q1 20, q2 9
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.t100) + " / " + c.t400);
        ProgramFixture f;
        createGuest(f, c.t100, c.t400);
        ASSERT_EQ(f.state().SkipCounter, 0); // the clock has not moved: nothing is discarded
        // 0.0, 0.5 and 0.999 come out as draws of 0, 1 and 2. The rows stand in the same order as
        // expected below, since run indexes both.
        const std::array<std::array<double, 4>, 3> draws{{
            {0.0, 0.0, 0.0, 0.0}, {0.999, 0.999, 0.999, 0.999}, {0.0, 0.999, 0.5, 0.0}}};
        const std::array<const std::array<int, 4> *, 3> expected{&c.low, &c.high, &c.mixed};
        for (size_t run = 0; run < draws.size(); ++run) {
            SCOPED_TRACE(run);
            // The guest's slot is the last, so the roster's 24 draws have to be filled in before
            // his four are reached. Their value does not matter here.
            f.random.scripted.assign(24, 0.5); // the roster's four draws each
            f.random.scripted.insert(f.random.scripted.end(), draws[run].begin(), draws[run].end());
            const long before = f.random.draws;
            ASSERT_TRUE(f.clickMain("Command1"));
            // 24 for the roster and 4 for the guest; with any other count his scripted values
            // would have landed elsewhere.
            EXPECT_EQ(f.random.draws - before, 28);
            const race::RaceAttrs &a = f.state().RaceAttr[GuestSlot];
            for (int i = 1; i <= 4; ++i)
                EXPECT_EQ(a.value[i], (*expected[run])[i - 1]) << "attribute " << i;
            // Brings Command1 back for the next run. The guest and his times survive this, and the
            // clock stands still, so there is again nothing to discard.
            ASSERT_TRUE(f.clickMain("Command2"));
        }
    }
}
