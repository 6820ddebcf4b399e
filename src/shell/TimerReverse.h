#pragma once
// A countdown text: shows the time left until a moment in one of three formats, refreshed at a
// chosen rate, and hides its widget once the moment has passed. Runs only while its widget is
// shown.
#include "engine/FrameLoop.h"

#include <QDateTime>
#include <QPointer>
#include <array>

class QLabel;
class QWidget;

class TimerReverse : public engine::Behaviour {
public:
    enum EnumTimerType : qint32 { FULL = 0, MINUTES = 1, MORE_THAN_20_MIN = 2, COUNT = 3 };

    /// A formatter writes the time left (in milliseconds) into the label and returns true when its
    /// text stays right for longer than a second (refresh after mUpdatePeriod) or false (after 1000
    /// ms).
    using TimerWork = bool (*)(qint64 leftMs, QLabel* text);

    /// `object` is the widget that is shown and hidden; `text` is where the time is written.
    TimerReverse(QWidget* object, QLabel* text, EnumTimerType type = FULL,
                 qint64 updatePeriodMs = 1000);

    void StartTimer(qint32 seconds, bool isRestart);
    void StopTimer();
    bool IsExpired() const;
    bool IsChanged() const;

    void Update() override;
    bool IsActive() const override;

    static bool WorkFullString(qint64 leftMs, QLabel* text);
    static bool WorkMinutes(qint64 leftMs, QLabel* text);
    static bool Work20Min(qint64 leftMs, QLabel* text);

    QPointer<QWidget> mObject;
    QPointer<QLabel> mTimerText;
    EnumTimerType mType;
    qint64 mUpdatePeriod;
    QDateTime mEndDateTime;
    qint64 mUpdateTime = 0;
    std::array<TimerWork, COUNT> mWorkDelegates{WorkFullString, WorkMinutes, Work20Min};
};
