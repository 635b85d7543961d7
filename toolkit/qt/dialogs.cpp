/*
 * Shows the three modal boxes on Qt: a message with OK, a yes-or-no question, and a one-line text
 * input. Each blocks in exec() until the player closes it, and all show their prompts as plain
 * text.
 */
#include "toolkit/dialogs.h"
#include "toolkit/qt/native.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace korvax::toolkit::backend {

void showMessageBox(const std::string& prompt, const std::string& title, BoxIcon icon) {
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, qtText(title),
                    qtText(prompt), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);  // prompts may carry a player's text or a path
    box.exec();
}

bool showQuestionBox(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::Question, qtText(title), qtText(prompt), QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setTextFormat(Qt::PlainText);
    // No is both the default and the Escape button, so Enter, Escape or closing the box all answer
    // no; only Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string showInputBox(const std::string& prompt, const std::string& title, int limit) {
    QInputDialog box;
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(qtText(title));
    box.setLabelText(qtText(prompt));
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    // The length limit is set on the dialog's inner line edit; if none is found, no limit is set.
    if (auto* edit = box.findChild<QLineEdit*>()) edit->setMaxLength(limit);
    // A cancelled box returns an empty string, the same as an accepted empty entry.
    return box.exec() == QDialog::Accepted ? utf8(box.textValue()) : std::string();
}

}  // namespace korvax::toolkit::backend
