/*
 * Runs the program behind real Qt widgets and checks that the two stay in step. Input goes in as
 * widget clicks or as events sent to a widget, and is followed to the program's model; changes of
 * the model are followed back to the widgets. The fixture joins one program and one shell, and its
 * first sync() puts the main window on the screen before a test starts. Tests of timing replace
 * the shell's clock by a variable and call wake(), so that they need not wait, while one test lets
 * the real timer run. The last ones grab pictures of the widgets and check colours, fonts and
 * lines.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "program.h"
#include "race/random.h"
#include "shell/frameview.h"
#include "shell/imageview.h"
#include "shell/shell.h"
#include "shell/trackview.h"
#include "support/scripted.h"

using ui::WindowId;

namespace {

// sendEvent() delivers the event before it returns and does not take ownership, so the event may
// live on the stack and the effect can be checked on the next line.
void sendMouse(QWidget *w, QEvent::Type type, QPoint at)
{
    // The buttons still held are passed separately from the button that caused the event: at a
    // release the left one is no longer held, hence NoButton.
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        // The callback is set before the program starts, so that no call is missed. Tests compare
        // the count with an exact number, which also catches a second call.
        shell.setOnFinished([this] { ++finishedCalls; });
        program.start();
        shell.sync();
    }

    QWidget *window(WindowId id = WindowId::Main) { return shell.windowWidget(id); }
    QWidget *widget(std::string_view name, WindowId id = WindowId::Main)
    {
        // A missing widget is reported with its name here, but the null pointer is still returned,
        // because a function with a result cannot use a fatal assertion.
        QWidget *w = shell.controlWidget(id, name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    template <typename W> W *as(std::string_view name, WindowId id = WindowId::Main)
    {
        W *w = qobject_cast<W *>(widget(name, id));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // click() goes through the button's own logic, so a disabled button does nothing.
    void clickButton(std::string_view name, WindowId id = WindowId::Main) { as<QPushButton>(name, id)->click(); }
    void clickImage(std::string_view name)
    {
        // A portrait is not a QPushButton and has no click(), so the mouse is imitated with a
        // press and a release at its centre.
        QWidget *image = widget(name);
        sendMouse(image, QEvent::MouseButtonPress, image->rect().center());
        sendMouse(image, QEvent::MouseButtonRelease, image->rect().center());
    }
    QString lineText(std::string_view name, WindowId id = WindowId::Main)
    {
        return as<QLineEdit>(name, id)->text();
    }

    // The order of these members matters: the program is built on the dialogs and the random
    // source, and the shell on the program. Members are destroyed in reverse order, so the shell
    // goes first.
    testing_support::ScriptedDialogs dialogs;
    testing_support::CountingRandom random;
    Program program{dialogs, random};
    shell::Shell shell{program};
    int finishedCalls = 0;
};

TEST_F(ShellTest, MainWindowHasItsCaptionSizeAndPlace)
{
    QWidget *w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString("Стадиорама"));
    EXPECT_EQ(w->size(), QSize(897, 512));
    // The model measures in units of 15 to a pixel, so 2550 and 3960 put the window at 170, 264.
    EXPECT_EQ(w->geometry().topLeft(), QPoint(2550 / 15, 3960 / 15));
    // Not created before the program shows them.
    EXPECT_EQ(window(WindowId::Preparation), nullptr);
    EXPECT_EQ(window(WindowId::Results), nullptr);
}

// Every window, once shown, carries one widget per control of the right kind,
// at the control's place, in its state and font.
class WindowLayoutTest : public ShellTest, public ::testing::WithParamInterface<WindowId> {};

// The shell's own views are found with dynamic_cast, which works without the Q_OBJECT macro that
// qobject_cast relies on. A text box counts only if it is read-only, since nothing may be typed
// into it.
bool isOfKind(QWidget *w, ui::ControlKind kind)
{
    switch (kind) {
    case ui::ControlKind::Button:
        return qobject_cast<QPushButton *>(w);
    case ui::ControlKind::Label:
        return qobject_cast<QLabel *>(w);
    case ui::ControlKind::TextBox: {
        auto *box = qobject_cast<QLineEdit *>(w);
        return box && box->isReadOnly();
    }
    case ui::ControlKind::Frame:
        return dynamic_cast<shell::FrameView *>(w);
    case ui::ControlKind::Image:
        return dynamic_cast<shell::ImageView *>(w);
    case ui::ControlKind::Track:
        return dynamic_cast<shell::TrackView *>(w);
    }
    return false;
}

// What the user reads on a control.
QString shownText(QWidget *w)
{
    // A button can carry its caption in a label inside it, as Command4 does to wrap its text. That
    // label is looked for first, and the button's own text is used only without one.
    if (auto *button = qobject_cast<QPushButton *>(w)) {
        const QLabel *caption = button->findChild<QLabel *>();
        return caption ? caption->text() : button->text();
    }
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *box = qobject_cast<QLineEdit *>(w))
        return box->text();
    if (auto *frame = dynamic_cast<shell::FrameView *>(w))
        return frame->title();
    // Reached for pictures and the track, which show no text; the layout test leaves them out of
    // its text comparison.
    return QString();
}

// Gives the cases readable names such as
// AllWindows/WindowLayoutTest.EveryControlIsBoundToItsModel/Main. GoogleTest wants them unique and
// without spaces.
std::string windowName(const ::testing::TestParamInfo<WindowId> &info)
{
    switch (info.param) {
    case WindowId::Main:
        return "Main";
    case WindowId::Preparation:
        return "Preparation";
    case WindowId::Results:
        return "Results";
    }
    return "Unknown";
}

TEST_P(WindowLayoutTest, EveryControlIsBoundToItsModel)
{
    const WindowId id = GetParam();
    // The two other windows do not exist until the user asks for them, so they are opened by the
    // same clicks a user would make. The main window is already there from the fixture.
    if (id == WindowId::Preparation)
        clickImage("Image3");
    if (id == WindowId::Results)
        clickButton("Command3");
    ui::WindowModel *model = program.window(id);
    ASSERT_NE(model, nullptr);
    QWidget *w = window(id);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), model->caption());
    // The model's size is turned into pixels by whole-number division: the results board of 5490
    // by 4110 becomes 366 by 274.
    EXPECT_EQ(w->size(), QSize(model->place().width / 15, model->place().height / 15));
    // An ordinary window: it may be resized and maximised.
    EXPECT_EQ(w->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    for (const ui::Control &c : model->controls()) {
        SCOPED_TRACE(c.name);
        QWidget *cw = shell.controlWidget(id, c.name);
        ASSERT_NE(cw, nullptr);
        // Each control must lie directly in the window, as its rectangle is measured from the
        // window's corner.
        EXPECT_EQ(cw->parentWidget(), w);
        EXPECT_TRUE(isOfKind(cw, c.kind));
        EXPECT_EQ(cw->geometry(), QRect(c.rect.left / 15, c.rect.top / 15, c.rect.width / 15, c.rect.height / 15));
        if (c.kind != ui::ControlKind::Image && c.kind != ui::ControlKind::Track) {
            EXPECT_EQ(shownText(cw).toStdString(), c.text);
        }
        // isVisibleTo() asks for the control's own state inside the window, so a window hidden for
        // some other reason could not distort the comparison.
        EXPECT_EQ(cw->isVisibleTo(w), c.visible);
        EXPECT_EQ(cw->isEnabled(), c.enabled);
        EXPECT_EQ(cw->font().pointSizeF(), c.font.points);
        EXPECT_EQ(cw->font().bold(), c.font.bold);
        // Both sides are truth values: a negative place in the focus order must go with a widget
        // that takes no focus, and any other place with one that does.
        EXPECT_EQ(cw->focusPolicy() == Qt::NoFocus, c.focusOrder < 0);
    }
}

INSTANTIATE_TEST_SUITE_P(AllWindows, WindowLayoutTest,
                         ::testing::Values(WindowId::Main, WindowId::Preparation, WindowId::Results),
                         windowName);

TEST_F(ShellTest, ButtonClickReachesItsHandler)
{
    // The distances run 100, 400, 1000. Two steps up and one down show that both arrows reach the
    // program and that the box follows after each click.
    ASSERT_EQ(lineText("TextDist"), QString("100"));
    clickButton("CommandDb");
    EXPECT_EQ(lineText("TextDist"), QString("400"));
    clickButton("CommandDb");
    EXPECT_EQ(lineText("TextDist"), QString("1000"));
    clickButton("CommandDm");
    EXPECT_EQ(lineText("TextDist"), QString("400"));
}

TEST_F(ShellTest, ClickOnPortraitOpensPreparation)
{
    struct Case {
        QPoint press, release;
        bool opens;
    };
    // A release outside the picture is no click.
    for (const Case &c : {Case{{10, 10}, {200, 10}, false}, Case{{10, 10}, {20, 30}, true}}) {
        // The case that opens nothing has to come first, because the other one hides the main
        // window and leaves the preparation window open.
        QWidget *image = widget("Image2");
        sendMouse(image, QEvent::MouseButtonPress, c.press);
        sendMouse(image, QEvent::MouseButtonRelease, c.release);
        QWidget *prep = window(WindowId::Preparation);
        EXPECT_EQ(prep != nullptr, c.opens);
        EXPECT_EQ(prep && prep->isVisible(), c.opens);
        EXPECT_EQ(window()->isVisible(), !c.opens);
    }
    EXPECT_EQ(program.activeWindow(), WindowId::Preparation);
    // The slot comes from the picture clicked: Image2 stands for slot 2.
    EXPECT_EQ(program.state().PrepSlot, 2);
}

// One case of a model change: name is the control whose widget is looked up, change edits the
// model, and shows tells whether the widget has followed.
struct ModelChange {
    const char *name;
    std::function<void(race::MainWindow &)> change;
    std::function<bool(ShellTest &, QWidget *)> shows;
};

// GoogleTest finds this function by its name and prints the case with it; otherwise it would dump
// the bytes of the struct.
void PrintTo(const ModelChange &c, std::ostream *os)
{
    *os << c.name;
}

class ModelChangeTest : public ShellTest, public ::testing::WithParamInterface<ModelChange> {
public:
    // Static and public, so that the lambdas in the table below, which belong to no class, can use
    // it.
    template <typename W> static W *cast(QWidget *w) { return qobject_cast<W *>(w); }
};

TEST_P(ModelChangeTest, ReachesTheWidgetAtTheNextEvent)
{
    const ModelChange &c = GetParam();
    c.change(program.mainWindow());
    // The model is edited directly, without an event that passes through the shell. wake() gives
    // the shell its next turn, in which it has to notice the difference and update the widget.
    shell.wake();
    EXPECT_TRUE(c.shows(*this, widget(c.name)));
}

const ModelChange Changes[] = {
    {"Label8", [](race::MainWindow &m) { m.Label8->text = "Другой текст"; },
     [](ShellTest &, QWidget *w) { return ModelChangeTest::cast<QLabel>(w)->text() == "Другой текст"; }},
    {"TextV", [](race::MainWindow &m) { m.TextV->text = "12.5"; },
     [](ShellTest &, QWidget *w) { return ModelChangeTest::cast<QLineEdit>(w)->text() == "12.5"; }},
    {"Command1", [](race::MainWindow &m) { m.Command1->text = "Старт"; },
     [](ShellTest &, QWidget *w) { return ModelChangeTest::cast<QPushButton>(w)->text() == "Старт"; }},
    {"Command4", [](race::MainWindow &m) { m.Command4->text = "Ещё бегун"; },
     [](ShellTest &, QWidget *w) {
         // QPushButton does not wrap its text, so the long caption sits in a label inside the
         // button, and the change has to arrive there with wrapping still on.
         const QLabel *caption = w->findChild<QLabel *>();
         return caption && caption->text() == "Ещё бегун" && caption->wordWrap();
     }},
    {"Command3", [](race::MainWindow &m) { m.Command3->enabled = false; },
     [](ShellTest &, QWidget *w) { return !w->isEnabled(); }},
    {"Label9", [](race::MainWindow &m) { m.control("Label9").visible = false; },
     [](ShellTest &, QWidget *w) { return !w->isVisible(); }},
    {"Command2", [](race::MainWindow &m) { m.Command2->visible = true; },
     [](ShellTest &, QWidget *w) { return w->isVisible(); }},
    {"Image4", [](race::MainWindow &m) { m.portrait[4]->picture = ""; },
     [](ShellTest &, QWidget *w) { return dynamic_cast<shell::ImageView *>(w)->pixmap().isNull(); }},
};

INSTANTIATE_TEST_SUITE_P(Main, ModelChangeTest, ::testing::ValuesIn(Changes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ShellTest, PortraitsShowTheirPictures)
{
    for (int k = 1; k <= race::RunnerCount; ++k) {
        auto *image = dynamic_cast<shell::ImageView *>(widget("Image" + std::to_string(k)));
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->pixmap().isNull()) << k;
    }
}

TEST_F(ShellTest, AddGuestButtonCoversTheGuestLabel)
{
    QWidget *label = widget("Label10");
    const QPoint centre = label->geometry().center();
    // childAt() returns the topmost visible child at a point. The button must therefore win while
    // it is shown, and the label beneath it once it is hidden.
    EXPECT_EQ(window()->childAt(centre), widget("Command4"));
    program.mainWindow().Command4->visible = false;
    shell.wake();
    EXPECT_EQ(window()->childAt(centre), label);
}

TEST_F(ShellTest, FocusStartsOnTheClockArrowAndFollowsTheOrder)
{
    EXPECT_EQ(window()->focusWidget(), widget("CommandVb"));
    const std::vector<std::string> expected{
        "CommandVb", "PicturePole", "Command1", "Command2", "Command3", "Text2", "Text3", "Text4",
        "Text5", "Text6", "Text1", "TextV", "CommandVm", "TextDist", "CommandDm", "CommandDb",
        "TextV1", "TextV2", "TextV3", "TextV4", "TextV5", "TextV6", "Command4", "TextTranz",
        "Text7", "TextV7"};
    std::vector<std::string> chain;
    // Qt links all widgets of a window into a ring, including those that take no focus. The walk
    // goes once round from the first control and keeps only the ones reached with Tab, whose
    // object names are the control names.
    QWidget *first = widget("CommandVb");
    QWidget *w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            chain.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first && chain.size() < 200);
    // The limit of 200 ends the walk if the ring does not lead back to its start, and the
    // comparison then fails instead of the test hanging.
    EXPECT_EQ(chain, expected);
}

TEST_F(ShellTest, ActivationOfAWindowSwitchesTheProgram)
{
    clickButton("Command3");
    ASSERT_EQ(program.activeWindow(), WindowId::Results);
    // Sending the event by hand stands in for a user who clicks on the other window. The program
    // must follow, while the board stays open behind.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window(WindowId::Main), &activate);
    EXPECT_EQ(program.activeWindow(), WindowId::Main);
    EXPECT_TRUE(window(WindowId::Results)->isVisible());
}

// Counts the activations that reach the program's windows; past a limit it
// swallows them, so that a shell that echoes them cannot loop for ever.
class ActivationCounter : public QObject {
public:
    static constexpr int Limit = 50;
    int count = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast is reached only for widgets, because the conditions are checked from left to
        // right. Qt passes activations on to the children of a window too, so only top-level
        // windows are counted.
        if (event->type() != QEvent::WindowActivate || !watched->isWidgetType() ||
            !static_cast<QWidget *>(watched)->isWindow())
            return false;
        // Returning true keeps the event from its receiver. The first 50 pass and the 51st is the
        // first to be stopped.
        return ++count > Limit;
    }
};

// What the window manager has activated is followed, never asked for again:
// with its events queued, such a request names a window the user has left.
TEST_F(ShellTest, FollowingTheDesktopAsksNothingOfIt)
{
    ActivationCounter counter;
    qApp->installEventFilter(&counter);
    // Takes the filter out on every way out of the test, also when a fatal assertion returns
    // early, so that it cannot act on the next test. It is declared after the counter and so runs
    // before the counter is destroyed.
    const auto uninstall = qScopeGuard([&counter] { qApp->removeEventFilter(&counter); });
    clickButton("Command3");
    // Activations by the platform arrive through the event queue, so they have to be processed
    // before the focus window can be checked.
    QCoreApplication::processEvents();
    QWindow *board = window(WindowId::Results)->windowHandle();
    ASSERT_EQ(QGuiApplication::focusWindow(), board);
    ASSERT_LE(counter.count, 2) << "activations echoed back and forth";

    // The main window's activation arrives after the desktop has gone back to the board.
    counter.count = 0;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window(WindowId::Main), &activate);
    QCoreApplication::processEvents();
    // The one activation counted is the event sent above. A shell that answered it with a request
    // of its own would cause another one and take the focus from the board, which the check of the
    // focus window below would show.
    EXPECT_EQ(counter.count, 1);
    EXPECT_EQ(program.activeWindow(), WindowId::Main);
    EXPECT_EQ(QGuiApplication::focusWindow(), board);

    // A switch the program makes itself is still asked for.
    window(WindowId::Main)->activateWindow();
    // Now the main window really has the focus, unlike after the event sent by hand. Only from
    // this state does the next click show that the shell asks the desktop to activate the board.
    QCoreApplication::processEvents();
    ASSERT_EQ(QGuiApplication::focusWindow(), window(WindowId::Main)->windowHandle());
    clickButton("Command3");
    QCoreApplication::processEvents();
    EXPECT_EQ(program.activeWindow(), WindowId::Results);
    EXPECT_EQ(QGuiApplication::focusWindow(), board);
}

TEST_F(ShellTest, CloseBoxOfTheMainWindowEndsTheProgram)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window(), &close);
    // A close event starts out accepted, so this shows that the shell refused it. The window
    // disappears because the program has finished and not because Qt closed it.
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(program.finished());
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(ShellTest, CloseBoxOfTheResultsWindowOnlyHidesIt)
{
    // The same event as for the main window has another meaning here: the board is hidden, the
    // main window becomes active again and the finished callback stays silent.
    clickButton("Command3");
    QCloseEvent close;
    QCoreApplication::sendEvent(window(WindowId::Results), &close);
    EXPECT_FALSE(program.finished());
    EXPECT_EQ(finishedCalls, 0);
    EXPECT_FALSE(window(WindowId::Results)->isVisible());
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(program.activeWindow(), WindowId::Main);
}

TEST_F(ShellTest, RaceTicksReachTheWidgetsOnTheShellsClock)
{
    int64_t clock = 0;
    // From here on time moves only when the test changes the variable, so the ticks can be counted
    // exactly and the test does not depend on the machine's speed.
    shell.setClock([&clock] { return clock; });
    clickButton("Command1");
    EXPECT_FALSE(widget("Command1")->isVisible());
    EXPECT_TRUE(widget("Command2")->isVisible());
    EXPECT_FALSE(widget("CommandDb")->isEnabled());
    EXPECT_FALSE(widget("Image1")->isVisible());

    // The first tick of the race comes 100 ms after the start and shows 0.1. The next 900 ms bring
    // nine more, which wake() has to deliver in one go, and ten steps of 0.1 show as "1".
    clock = program.now() + 100;
    shell.wake();
    EXPECT_EQ(lineText("TextV"), QString("0.1"));
    clock += 900;
    shell.wake();
    EXPECT_EQ(lineText("TextV"), QString("1"));
}

// A click happens at the moment the user makes it: the program's clock is
// caught up first, so the start discards as many draws as the counter shows
// then, and the race timer starts only from there.
TEST_F(ShellTest, ClickIsDeliveredAfterTheClockHasCaughtUp)
{
    ASSERT_EQ(program.now(), 0); // the 5 ms timer ticks at 5, 10, … from here
    int64_t clock = 0;
    shell.setClock([&clock] { return clock; });
    const int before = program.state().SkipCounter;
    // In 1200 ms the 5 ms timer ticks 240 times, and the counter wraps at 50, so it moves on by
    // 40. A wait of 1250 ms would be 250 ticks and bring it back to where it was, and the test
    // could not tell a late clock from a right one.
    const int64_t quiet = 1200;
    const int counterThen = (before + int(quiet / 5)) % 50;
    ASSERT_NE(counterThen, before);

    clock = quiet;
    // Draws made while the program started are left out, so that only those of the click are
    // counted.
    random.draws = 0;
    clickButton("Command1");
    EXPECT_EQ(program.state().SkipCounter, counterThen);
    // With a counter of 40 this makes 40 + 24 = 64 draws. Had the click been delivered before the
    // clock caught up, the number of discards would be that of the old counter.
    EXPECT_EQ(random.draws, counterThen + 6 * 4); // the discards, then four for each runner
    // The quiet time before the click must not count as race time. If the race had been started
    // first, twelve ticks would already be shown.
    EXPECT_TRUE(lineText("TextV").isEmpty());
    EXPECT_TRUE(program.mainWindow().TextV->text.empty());
}

TEST_F(ShellTest, WakeUpTimerRunsTheRaceInRealTime)
{
    clickButton("Command1");
    // The shell's clock is not replaced here, so its timer needs a running event loop. The loop
    // ends as soon as the poll sees a first time in the box, or after three seconds, in which case
    // the check below fails instead of waiting for ever.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!lineText("TextV").isEmpty())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(lineText("TextV").isEmpty());
    EXPECT_EQ(lineText("TextV").toStdString(), program.mainWindow().TextV->text);
}

TEST_F(ShellTest, ColoursOfWindowButtonsTextBoxesAndTrack)
{
    // grab() paints the window into a picture without a screen. The controls lie directly in the
    // window, so their geometry can be used as positions in the picture.
    const QImage shot = window()->grab().toImage();
    const QColor peach(0xFF, 0xE0, 0xC0);
    // An empty corner of the window.
    EXPECT_EQ(shot.pixelColor(890, 505), peach);
    // The middle of a label's box, clear of its text.
    const QRect label = widget("Label6")->geometry();
    EXPECT_EQ(shot.pixelColor(label.right() - 1, label.bottom() - 1), peach);
    // A button's face, beside its caption.
    const QRect button = widget("Command1")->geometry();
    EXPECT_EQ(shot.pixelColor(button.left() + 6, button.center().y()), peach);
    // A text box keeps the default colours.
    const QRect box = widget("TextV")->geometry();
    // No race has run, so the box is empty and its centre shows the background and no part of a
    // digit.
    EXPECT_EQ(shot.pixelColor(box.center()), QApplication::palette().color(QPalette::Base));
    // The track inside its border, between two lane lines.
    const QRect track = widget("PicturePole")->geometry();
    EXPECT_EQ(shot.pixelColor(track.left() + 20, track.top() + 8), QColor(Qt::white));
}

TEST_F(ShellTest, CaptionsUseABoldCyrillicFaceAt96Dpi)
{
    struct Case {
        const char *name;
        int pixels;
        bool bold;
    };
    // At 96 dpi a point is 96 / 72 pixels, so 8.25 points give 11 pixels, 9.75 give 13 and 12 give
    // 16.
    for (const Case &c : {Case{"Command1", 16, true}, Case{"Label9", 13, true}, Case{"CommandDb", 11, true},
                          Case{"TextDist", 11, false}}) {
        SCOPED_TRACE(c.name);
        // QFontInfo describes the font that Qt has really found, whereas the widget's font() only
        // repeats what was asked for. A missing face or size would go unnoticed without it.
        const QFontInfo info(widget(c.name)->font());
        EXPECT_EQ(info.pixelSize(), c.pixels);
        EXPECT_EQ(info.bold(), c.bold);
        EXPECT_TRUE(QFontDatabase::writingSystems(info.family()).contains(QFontDatabase::Cyrillic));
    }
}

TEST_F(ShellTest, TrackShowsSixLaneLinesAtStartUp)
{
    const QImage shot = widget("PicturePole")->grab().toImage();
    const int x = shot.width() / 2;
    int lines = 0;
    // Walks down the middle column and counts black pixels. The border is skipped at both ends so
    // that it is not taken for a line, and each lane line must be one pixel thick, as a thicker
    // one would count more than once.
    for (int y = shell::TrackView::Border; y < shot.height() - shell::TrackView::Border; ++y)
        if (shot.pixelColor(x, y) == QColor(Qt::black))
            ++lines;
    EXPECT_EQ(lines, 6);
}

} // namespace
