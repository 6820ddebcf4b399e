/*
 * Counts down to a UTC end moment and writes the time left into a label through the formatter that
 * mType selects. StartTimer arms the countdown, and Update either refreshes the text or, past the
 * end, stops and hides the widget. Both steer by mUpdateTime: 0 means stopped, and a positive
 * value is the GameManager::sMilliseconds reading that must be passed before the next refresh.
 */
#include "shell/TimerReverse.h"

#include "engine/Clock.h"
#include "engine/Duration.h"
#include "engine/Widgets.h"
#include "shell/GameManager.h"

#include <QLabel>

namespace {
// The components of a time span, as a countdown shows them (not its totals).
struct SpanParts {
    qint64 days;
    qint64 hours;
    qint64 minutes;
    qint64 seconds;
};

SpanParts PartsOf(qint64 ms) {
    // 90061000 ms is 90061 s, which splits into 1 day, 1 hour, 1 minute and 1 second.
    const qint64 totalSeconds = ms / 1000;
    return {totalSeconds / 86400, totalSeconds / 3600 % 24, totalSeconds / 60 % 60,
            totalSeconds % 60};
}

/// The minutes and seconds components alone, as a duration.
QString MinutesSeconds(const SpanParts& p) {
    return engine::FormatDuration(p.minutes * 60 + p.seconds);
}
} // namespace

TimerReverse::TimerReverse(QWidget* object, QLabel* text, EnumTimerType type, qint64 updatePeriodMs)
    : mObject(object), mTimerText(text), mType(type), mUpdatePeriod(updatePeriodMs) {
    engine::FrameLoop::Instance().Add(this);
}

void TimerReverse::StartTimer(qint32 seconds, bool isRestart) {
    const QDateTime end = engine::Clock::Current().NowUtc().addSecs(seconds);
    // Without isRestart a running countdown can only be shortened: with 60 s left, a start for 90
    // s is ignored and one for 30 s takes over.
    if (!isRestart && mUpdateTime > 0 && end > mEndDateTime) {
        return;
    }
    mEndDateTime = end;
    // The smallest running value, so the text is refreshed without waiting out a period left from
    // an earlier run.
    mUpdateTime = 1;
    if (mTimerText) {
        mTimerText->clear();
    }
    if (mObject) {
        mObject->show();
    }
}

void TimerReverse::StopTimer() {
    if (mObject) {
        mObject->hide();
    }
    mUpdateTime = 0;
}

bool TimerReverse::IsExpired() const {
    return mEndDateTime < engine::Clock::Current().NowUtc();
}

bool TimerReverse::IsChanged() const {
    return mUpdateTime < GameManager::sMilliseconds;
}

bool TimerReverse::IsActive() const {
    return mObject && engine::IsShownInScene(mObject);
}

void TimerReverse::Update() {
    if (mUpdateTime <= 0 || !IsChanged()) {
        return;
    }
    if (IsExpired()) {
        StopTimer();
        return;
    }
    const qint64 leftMs = engine::Clock::Current().NowUtc().msecsTo(mEndDateTime);
    const bool stable = mWorkDelegates[static_cast<std::size_t>(mType)](leftMs, mTimerText);
    mUpdateTime = GameManager::sMilliseconds + (stable ? mUpdatePeriod : 1000);
}

bool TimerReverse::WorkFullString(qint64 leftMs, QLabel* text) {
    text->setText(engine::FormatDuration(leftMs / 1000));
    return true;
}

bool TimerReverse::WorkMinutes(qint64 leftMs, QLabel* text) {
    const SpanParts p = PartsOf(leftMs);
    text->setText(p.hours <= 0 ? MinutesSeconds(p) : QStringLiteral("> ") + engine::FormatDays(1));
    return true;
}

bool TimerReverse::Work20Min(qint64 leftMs, QLabel* text) {
    const SpanParts p = PartsOf(leftMs);
    // Whole minutes are compared, so 20:59 is still written exactly and 21:00 is the first to get
    // the '>' form.
    if (p.minutes > 20) {
        text->setText(u'>' + engine::FormatDuration(20 * 60));
        return true;
    }
    text->setText(MinutesSeconds(p));
    return false;
}
