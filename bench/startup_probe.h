#pragma once

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <sys/resource.h>

// Watches a program start: notes the wall-clock time at which each top-level window is
// shown, answers every modal box as soon as it is on screen, and prints what it saw.
class StartupProbe final : public QObject {
public:
    explicit StartupProbe(QString lastWindow) : lastWindow_(std::move(lastWindow)) { qApp->installEventFilter(this); }

    // Wall-clock nanoseconds, comparable with the launching process's clock.
    static long long now() {
        return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    static long peakResidentKiB() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    }

    void print() const {
        for (const auto& [name, when] : shown_) std::printf("shown %s %lld\n", name.c_str(), when);
        std::printf("peak_rss_kib %ld\n", peakResidentKiB());
        std::fflush(stdout);
    }

    std::function<void()> onLastWindow = [] { QCoreApplication::exit(0); };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || !widget->isWindow()) return false;
        shown_.emplace_back(widget->windowTitle().toStdString(), now());
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            QTimer::singleShot(0, dialog, [dialog] { dialog->accept(); });
        else if (widget->windowTitle() == lastWindow_) QTimer::singleShot(0, this, [this] { onLastWindow(); });
        return false;
    }

private:
    QString lastWindow_;
    std::vector<std::pair<std::string, long long>> shown_;
};
