/*
 * Drives the Qt input and question boxes of shell::QtDialogs through the program's own calls and
 * checks what they show and return. Such a call blocks until its dialog closes, so each test first
 * sets up a WhileModal, whose timer fires in the dialog's event loop, copies what it finds into
 * locals and answers. Those copies are compared once the call has returned. The fixture joins
 * program, shell and dialogs, so the later tests can also look at the windows behind an open
 * dialog.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "program.h"
#include "race/random.h"
#include "shell/application.h"
#include "shell/qtdialogs.h"
#include "shell/shell.h"

namespace {

using ui::WindowId;

// Runs `step` on the open modal dialog every few milliseconds until it returns
// true; a dialog left open after five seconds is rejected.
class WhileModal {
public:
    // Must exist before the call that opens the dialog, since that call does not return until the
    // dialog is closed. The five seconds count from here and not from the opening, and several
    // dialogs in a row share them.
    explicit WhileModal(std::function<bool(QDialog *)> step) : m_step(std::move(step))
    {
        m_started.start();
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A step that returns false runs again 10 ms later, on whichever dialog is then open.
            // The time limit is looked at only after such a false, so timedOut stays false when no
            // dialog opens at all.
            if (m_step(dialog)) {
                m_poll.stop();
            } else if (m_started.elapsed() > 5000) {
                m_poll.stop();
                timedOut = true;
                dialog->reject();
            }
        });
        m_poll.start(10);
    }
    bool timedOut = false;

private:
    std::function<bool(QDialog *)> m_step;
    QTimer m_poll;
    QElapsedTimer m_started;
};

// Drops the mnemonic marks from a button's text, so "&Yes" compares as "Yes"; it removes every
// ampersand.
QString plain(QString text)
{
    return text.remove('&');
}

class DialogTest : public ::testing::Test {
protected:
    DialogTest()
    {
        program.start();
        shell.sync();
        shell.serveDialogs(dialogs);
    }
    // The order matters: program is built from dialogs and random, shell from program, and
    // destruction runs in reverse, so no member outlives what it was built on.
    shell::QtDialogs dialogs;
    race::FixedRandom random;
    Program program{dialogs, random};
    shell::Shell shell{program};
};

TEST_F(DialogTest, InputBoxGivesTheTypedTextOrEmptyOnCancel)
{
    struct Case {
        bool accept;
        std::string expected;
    };
    for (const Case &c : {Case{true, "Петров"}, Case{false, ""}}) {
        // initial starts as a marker because an empty text is expected: left empty, it would match
        // even if the step never read it.
        QString title, label, cancel, initial = "unset";
        QFont font;
        WhileModal answer([&](QDialog *d) {
            auto *input = qobject_cast<QInputDialog *>(d);
            if (!input)
                return false;
            font = input->font();
            title = input->windowTitle();
            label = input->labelText();
            initial = input->textValue();
            if (auto *box = input->findChild<QDialogButtonBox *>())
                if (QPushButton *button = box->button(QDialogButtonBox::Cancel))
                    cancel = plain(button->text());
            // Typed in both cases, so the cancelled one shows that the text is dropped and not
            // merely absent.
            input->setTextValue("Петров");
            c.accept ? input->accept() : input->reject();
            return true;
        });
        EXPECT_EQ(program.inputBox("Фамилия гостя?", "Гость"), c.expected);
        EXPECT_FALSE(answer.timedOut);
        EXPECT_EQ(title, QString("Гость"));
        EXPECT_EQ(label, QString("Фамилия гостя?"));
        EXPECT_EQ(initial, QString());
        EXPECT_EQ(cancel, QString("Отмена"));
        EXPECT_EQ(font, shell::controlFont(ui::Font{}));
    }
}

TEST_F(DialogTest, QuestionBoxIsYesNoWithYesAsDefault)
{
    for (QMessageBox::StandardButton press : {QMessageBox::Yes, QMessageBox::No}) {
        QString title, yes, no;
        bool yesIsDefault = false, question = false;
        QFont font;
        WhileModal answer([&](QDialog *d) {
            auto *box = qobject_cast<QMessageBox *>(d);
            if (!box)
                return false;
            font = box->font();
            title = box->windowTitle();
            question = box->icon() == QMessageBox::Question;
            yes = plain(box->button(QMessageBox::Yes)->text());
            no = plain(box->button(QMessageBox::No)->text());
            yesIsDefault = box->defaultButton() == box->button(QMessageBox::Yes);
            // Closes the box, so everything wanted from it is read above. The answer expected
            // below is true in the round that presses Yes and false in the one that presses No.
            box->button(press)->click();
            return true;
        });
        EXPECT_EQ(program.askYesNo("Принять гостя?", "Гость"), press == QMessageBox::Yes);
        EXPECT_FALSE(answer.timedOut);
        EXPECT_EQ(title, QString("Гость"));
        EXPECT_TRUE(question);
        EXPECT_EQ(yes, QString("Да"));
        EXPECT_EQ(no, QString("Нет"));
        EXPECT_TRUE(yesIsDefault);
        EXPECT_EQ(font, shell::controlFont(ui::Font{}));
    }
}

// A short question must not make the box narrower than a window manager's title
// bar needs for the whole title: the title written bold, and at the least a
// window icon, three buttons and padding beside it.
TEST_F(DialogTest, QuestionBoxIsWideEnoughForItsTitle)
{
    const QString title = "Оценка мотивации";
    int width = 0;
    QFont font;
    WhileModal answer([&](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        if (!box || !box->isVisible())
            return false;
        width = box->width();
        font = box->font();
        box->button(QMessageBox::Yes)->click();
        return true;
    });
    EXPECT_TRUE(program.askYesNo("Вы волевой человек?", title.toStdString()));
    EXPECT_FALSE(answer.timedOut);

    const int besideTitle = 100;
    // The title is measured in the system's title font and in the box's own, both bold, and the
    // wider one sets the limit: 150 pixels of text ask for a box of at least 250.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    font.setBold(true);
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + besideTitle);
    EXPECT_GE(width, QFontMetrics(font).horizontalAdvance(title) + besideTitle);
}

TEST_F(DialogTest, RaceGoesOnOnScreenWhileADialogIsOpen)
{
    qobject_cast<QPushButton *>(shell.controlWidget(WindowId::Main, "Command1"))->click();
    auto *clock = qobject_cast<QLineEdit *>(shell.controlWidget(WindowId::Main, "TextV"));
    ASSERT_NE(clock, nullptr);
    ASSERT_TRUE(clock->text().isEmpty());

    QString seen;
    std::string model;
    WhileModal answer([&](QDialog *d) {
        // Two ticks at least, so the widget follows the race and not one lucky sync.
        if (clock->text().isEmpty() || clock->text() == "0.1")
            return false;
        seen = clock->text();
        // Read in the same step as the widget, with no event handled in between, so no tick can
        // separate the two values.
        model = program.mainWindow().TextV->text;
        d->reject();
        return true;
    });
    EXPECT_EQ(program.inputBox("Фамилия гостя?", "Гость"), "");
    EXPECT_FALSE(answer.timedOut);
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(seen.toStdString(), model);
}

// Outside a race nothing wakes the shell while a dialog waits, so the windows
// behind it must be brought up to date before it opens.
TEST_F(DialogTest, WindowsBehindEveryDialogShowTheirModels)
{
    QWidget *main = shell.windowWidget(WindowId::Main);
    QWidget *addGuest = shell.controlWidget(WindowId::Main, "Command4");
    QWidget *guestName = shell.controlWidget(WindowId::Main, "Label10");
    ASSERT_TRUE(addGuest->isVisible());
    // The main window's own activation would bring it up to date by chance.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(main->isActiveWindow());

    struct Seen {
        bool dialogOverMain, addGuestVisible, guestNameVisible;
    };
    std::vector<Seen> seen;
    const char *answers[] = {"Петров", "12.5", "60"};
    WhileModal answer([&](QDialog *d) {
        seen.push_back({d->parentWidget() == main, addGuest->isVisible(), guestName->isVisible()});
        if (auto *input = qobject_cast<QInputDialog *>(d)) {
            // The index counts dialogs and not inputs, so the answers fit as long as the three
            // inputs come first: the first dialog makes the size 1 and takes answers[0]. The cap
            // keeps later inputs inside the array.
            input->setTextValue(answers[std::min<size_t>(seen.size() - 1, 2)]);
            input->accept();
        } else {
            qobject_cast<QMessageBox *>(d)->button(QMessageBox::Yes)->click();
        }
        // False for the first seven dialogs, which keeps the poll running for the next one; the
        // eighth stops it.
        return seen.size() == 8;
    });
    qobject_cast<QPushButton *>(addGuest)->click();
    EXPECT_FALSE(answer.timedOut);
    ASSERT_EQ(seen.size(), 8u); // three inputs, five questions
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen[i].dialogOverMain);
        EXPECT_FALSE(seen[i].addGuestVisible);
        EXPECT_FALSE(seen[i].guestNameVisible);
    }
    EXPECT_EQ(program.state().GuestPresent, 1);
    // The label does appear once the guest is accepted, so the checks above did not pass on a
    // widget that stays hidden throughout.
    EXPECT_TRUE(guestName->isVisible());
}

} // namespace
