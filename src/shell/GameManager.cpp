#include "shell/GameManager.h"

#include "engine/Clock.h"
#include "shell/TimeConverter.h"

#include <QCryptographicHash>
#include <QGuiApplication>

GameManager::GameManager() {
    // Frames keep running while the window is in the background: the frame timer is not tied to
    // the window's visibility, and the app never pauses it on focus loss.
    QGuiApplication::setQuitOnLastWindowClosed(true);
}

void GameManager::Start() {
    sGloabalTime = engine::Clock::Current().NowLocal();
    SetupMilliseconds();
}

void GameManager::Update() {
    SetupMilliseconds();
}

void GameManager::SetupMilliseconds() {
    sSecondsRelative = TimeConverter::SecondsNow();
    sMilliseconds = sGloabalTime.msecsTo(engine::Clock::Current().NowLocal());
    sSeconds = static_cast<float>(static_cast<double>(sMilliseconds) * 0.001);
}

QString GameManager::GetMd5Hash(const QString& input) {
    return QString::fromLatin1(
        QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex());
}
