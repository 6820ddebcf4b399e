#pragma once
// Base of the app controller: the app's clocks. sMilliseconds counts from the first frame and
// drives animations, delays and polls; sSecondsRelative is the server's clock (seconds since
// 2010-01-01 UTC). Both are refreshed once per frame, so everything in one frame sees the same
// values.
#include "engine/FrameLoop.h"

#include <QDateTime>
#include <QString>

class GameManager : public engine::Behaviour {
public:
    static inline QDateTime sGloabalTime;
    static inline qint64 sMilliseconds = 0;
    static inline float sSeconds = 0.0f;
    static inline qint32 sSecondsRelative = 0;
    static inline qint32 sMarketItemExpireTime = 7776000; // 90 days

    /// Refreshes the clocks from the current time.
    static void SetupMilliseconds();
    /// MD5 of the UTF-8 bytes of `input`, as 32 lower-case hexadecimal digits.
    static QString GetMd5Hash(const QString& input);

protected:
    /// Creation step. The app keeps running, frames and network, while it is in the background:
    /// the frame timer does not depend on the window being shown or focused, so nothing is needed.
    GameManager() = default;
    /// First-frame step: the time base starts.
    void Start() override;
    /// Per-frame step: the time base is refreshed.
    void Update() override;
};
