#include "toolkit/handlers.h"

#include "toolkit/dialogs.h"

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>

#include <exception>

namespace korvax::toolkit {

namespace {

void tellPlayer(const QString& what) noexcept {
    try {
        messageBox(QStringLiteral("Something went wrong: %1\nThe game goes on; what you booked is kept.").arg(what),
                   {}, BoxIcon::Warning);
    } catch (...) {
        // Not even the box could be shown (no memory left): the game still goes on.
    }
}

}  // namespace

void runHandler(const std::function<void()>& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        tellPlayer(QString::fromUtf8(error.what()));
    } catch (...) {
        tellPlayer(QStringLiteral("an unknown error."));
    }
}

void onClick(QAbstractButton& button, std::function<void()> handler) {
    QObject::connect(&button, &QAbstractButton::clicked, &button,
                     [handler = std::move(handler)] { runHandler(handler); });
}

void onTextChanged(QLineEdit& box, std::function<void(const QString&)> handler) {
    QObject::connect(&box, &QLineEdit::textChanged, &box,
                     [handler = std::move(handler)](const QString& text) { runHandler([&] { handler(text); }); });
}

void onTriggered(QAction& item, std::function<void()> handler) {
    QObject::connect(&item, &QAction::triggered, &item, [handler = std::move(handler)] { runHandler(handler); });
}

}  // namespace korvax::toolkit
