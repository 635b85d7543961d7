#pragma once

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

// Points HOME at a fresh folder for as long as it lives, with the game's results folder
// made in it unless asked not to.
class TempHome {
public:
    explicit TempHome(bool withResultsFolder = true) : old_(qgetenv("HOME")) {
        qputenv("HOME", dir_.path().toLocal8Bit());
        if (withResultsFolder) QDir(dir_.path()).mkpath(QStringLiteral("Tendrel/korvax"));
    }
    ~TempHome() { qputenv("HOME", old_); }
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    QString path() const { return dir_.path(); }
    QString resultsFile() const { return dir_.filePath(QStringLiteral("Tendrel/korvax/shows.txt")); }

private:
    QTemporaryDir dir_;
    QByteArray old_;
};
