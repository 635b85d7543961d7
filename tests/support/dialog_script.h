#pragma once

#include "toolkit/dialogs.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the game's modal boxes in tests and keeps a record of every box, in order.
class DialogScript final : public korvax::toolkit::DialogAnswerer {
public:
    struct Box {
        enum Kind { Message, Input, Question } kind;
        std::string prompt;
        std::string title;
        korvax::toolkit::BoxIcon icon = korvax::toolkit::BoxIcon::None;
    };

    DialogScript() { korvax::toolkit::setDialogAnswerer(this); }
    ~DialogScript() override { korvax::toolkit::setDialogAnswerer(nullptr); }
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    void message(const std::string& prompt, const std::string& title, korvax::toolkit::BoxIcon icon) override {
        boxes.push_back({Box::Message, prompt, title, icon});
        if (onBox) onBox();
    }
    std::string input(const std::string& prompt, const std::string& title) override {
        boxes.push_back({Box::Input, prompt, title});
        if (onBox) onBox();
        if (answers.empty()) return {};
        std::string answer = answers.front();
        answers.pop_front();
        return answer;
    }

    bool question(const std::string& prompt, const std::string& title) override {
        boxes.push_back({Box::Question, prompt, title});
        if (onBox) onBox();
        if (yesOrNo.empty()) return false;
        const bool answer = yesOrNo.front();
        yesOrNo.pop_front();
        return answer;
    }

    std::vector<Box> boxes;
    std::deque<std::string> answers;  // what the input boxes are answered with
    std::deque<bool> yesOrNo;         // what the questions are answered with; No once none is left
    std::function<void()> onBox;      // runs while a box is "open"
};
