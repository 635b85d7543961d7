#pragma once

#include "toolkit/dialogs.h"

#include <QList>
#include <QQueue>
#include <QString>

#include <functional>

// Answers the game's modal boxes in tests and keeps a record of every box, in order.
class DialogScript final : public korvax::toolkit::DialogAnswerer {
public:
    struct Box {
        enum Kind { Message, Input } kind;
        QString prompt;
        QString title;
        korvax::toolkit::BoxIcon icon = korvax::toolkit::BoxIcon::None;
    };

    DialogScript() { korvax::toolkit::setDialogAnswerer(this); }
    ~DialogScript() override { korvax::toolkit::setDialogAnswerer(nullptr); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void message(const QString& prompt, const QString& title, korvax::toolkit::BoxIcon icon) override {
        boxes.append({Box::Message, prompt, title, icon});
        if (onBox) onBox();
    }
    QString input(const QString& prompt, const QString& title) override {
        boxes.append({Box::Input, prompt, title});
        if (onBox) onBox();
        return answers.isEmpty() ? QString() : answers.dequeue();
    }

    QList<Box> boxes;
    QQueue<QString> answers;             // what the input boxes are answered with
    std::function<void()> onBox;         // runs while a box is "open"
};
