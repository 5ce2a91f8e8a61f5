#include "shell/qtdialogs.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "shell/application.h"

namespace shell {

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
    return exec(box) == QMessageBox::Yes;
}

int QtDialogs::exec(QDialog &dialog)
{
    if (m_beforeShowing)
        m_beforeShowing();
    return dialog.exec();
}

} // namespace shell
