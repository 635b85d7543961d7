#include "toolkit/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace korvax::toolkit {

namespace {

DialogAnswerer* answerer = nullptr;
QString applicationTitle;

QString boxTitle(const QString& title) { return title.isEmpty() ? applicationTitle : title; }

}  // namespace

void setDialogAnswerer(DialogAnswerer* replacement) { answerer = replacement; }

void setApplicationTitle(const QString& title) { applicationTitle = title; }

void messageBox(const QString& prompt, const QString& title, BoxIcon icon) {
    if (answerer != nullptr) {
        answerer->message(prompt, title, icon);
        return;
    }
    QMessageBox box(icon == BoxIcon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon, boxTitle(title), prompt,
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setTextFormat(Qt::PlainText);  // prompts may carry a player's text or a path
    box.exec();
}

QString inputBox(const QString& prompt, const QString& title) {
    if (answerer != nullptr) return answerer->input(prompt, title);
    QInputDialog box;
    box.setObjectName(QStringLiteral("inputBox"));
    box.setWindowTitle(boxTitle(title));
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    box.setTextValue(QString());
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

}  // namespace korvax::toolkit
