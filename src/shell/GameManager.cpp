/*
 * Measures the app's time as the distance from a start moment, which Start must set before the
 * first refresh.
 */
#include "shell/GameManager.h"

#include "engine/Clock.h"
#include "shell/TimeConverter.h"

#include <QCryptographicHash>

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
    // The scaling is done in double and narrowed to float last: 1500 ms becomes 1.5.
    sSeconds = static_cast<float>(static_cast<double>(sMilliseconds) * 0.001);
}

QString GameManager::GetMd5Hash(const QString& input) {
    return QString::fromLatin1(
        QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Md5).toHex());
}
