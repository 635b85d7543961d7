#pragma once

#include <QString>

#include <functional>

class QAbstractButton;
class QAction;
class QLineEdit;

namespace korvax::toolkit {

// Runs one handler of the game. This is the one place where the game catches exceptions: Qt
// cannot carry one through its event loop (it would end the program with the player's card),
// so whatever a handler throws is told to the player in a warning box, and the game goes on.
void runHandler(const std::function<void()>& handler) noexcept;

// The game's handlers are bound through these, so every one of them runs under runHandler.
void onClick(QAbstractButton& button, std::function<void()> handler);
void onTextChanged(QLineEdit& box, std::function<void(const QString&)> handler);
void onTriggered(QAction& item, std::function<void()> handler);

}  // namespace korvax::toolkit
