#include "shell/qtdialogs.h"

#include <algorithm>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

#include "shell/application.h"

namespace shell {

namespace {

// Besides the title, a window manager's title bar holds the window icon, the
// buttons on either side and some padding.
constexpr int TitleBarAllowance = 140;

// The width a title bar needs to show the whole title: window managers write it
// bold, in the title font or one like the dialog's own.
int titleBarWidth(const QString &title, const QFont &dialogFont)
{
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    QFont ownFont = dialogFont;
    ownFont.setBold(true);
    return std::max(QFontMetrics(titleFont).horizontalAdvance(title),
                    QFontMetrics(ownFont).horizontalAdvance(title)) +
           TitleBarAllowance;
}

} // namespace

std::string QtDialogs::inputBox(const std::string &prompt, const std::string &title)
{
    QInputDialog dialog(owner());
    dialog.setFont(controlFont(ui::Font{}));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextValue(QString());
    // A long question wraps inside a box of the classic input box's width
    // instead of stretching the dialog across the screen.
    if (auto *label = dialog.findChild<QLabel *>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(340);
    }
    if (exec(dialog) != QDialog::Accepted)
        return {};
    return dialog.textValue().toStdString();
}

bool QtDialogs::askYesNo(const std::string &prompt, const std::string &title)
{
    QMessageBox box(QMessageBox::Question, QString::fromStdString(title), QString::fromStdString(prompt),
                    QMessageBox::Yes | QMessageBox::No, owner());
    box.setFont(controlFont(ui::Font{}));
    box.setDefaultButton(QMessageBox::Yes);
    // A short question would give a box too narrow for its title, which the
    // window manager then cuts short. QMessageBox sets its own size from its
    // layout on showing, so the width goes into the layout: an empty row under
    // the buttons, which adds no height (one in the buttons' row would take
    // the spacing above them).
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const QMargins margins = grid->contentsMargins();
        const int width = titleBarWidth(box.windowTitle(), box.font()) - margins.left() - margins.right();
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return exec(box) == QMessageBox::Yes;
}

int QtDialogs::exec(QDialog &dialog)
{
    if (m_beforeShowing)
        m_beforeShowing();
    return dialog.exec();
}

} // namespace shell
