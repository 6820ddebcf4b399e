/*
 * Turns an optimiser result into the bar's texts and decides which buttons it offers. ShowBusy,
 * Show and Hide are its three states; only Show keeps a copy of the result, and that copy is what
 * IsShown reports and what a language change rebuilds the texts from. The two static text methods
 * depend on nothing but the result and the current language.
 */
#include "planner/OptimizeResultBar.h"

#include "engine/NumberFormat.h"
#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"
#include "planner/PlannerTexts.h"
#include "planner/model/PropertyText.h"

#include <QStringList>
#include <algorithm>

using engine::SetShown;

namespace {
constexpr int kShownGapDigits = 3;
} // namespace

QString OptimizeResultBar::SummaryText(const OptimizeResult& result) {
    if (result.mStatus == OptimizeStatus::NoBuild) {
        return LocalizeManager::GetText(PlannerTexts::OptimiseNoBuild);
    }
    // A build gets its score followed by its standing: proven best, or the gap that remains. The
    // gap is a fraction, so 0.0125 is shown as 1.25 with a percent sign.
    const QString score =
        LocalizeManager::GetText(PlannerTexts::OptimiseScore,
                                 engine::FormatGeneral(result.mObjective, kShownSignificantDigits));
    const QString standing =
        result.mStatus == OptimizeStatus::Optimal
            ? LocalizeManager::GetText(PlannerTexts::OptimiseProven)
            : LocalizeManager::GetText(PlannerTexts::OptimiseGap,
                                       engine::WithPercentSign(engine::FormatGeneral(
                                           result.mGap * 100.0, kShownGapDigits)));
    return LocalizeManager::Compose({score, QStringLiteral(", "), standing});
}

QString OptimizeResultBar::MinimumsText(const OptimizeResult& result) {
    // An empty string means there is nothing to say, and ShowTexts then hides the minimums label.
    if (result.mMinimums.empty() || result.mStatus == OptimizeStatus::NoBuild) {
        return {};
    }
    if (result.MeetsMinimums()) {
        return LocalizeManager::GetText(PlannerTexts::MinimumsMet);
    }
    // Proven unmeetable, the build is as close to the minimums as any; cut short, a better build
    // may still meet them.
    QStringList lines{LocalizeManager::GetText(
        result.mMinimumsUnmeetable ? PlannerTexts::MinimumsUnmet : PlannerTexts::MinimumsMissed)};
    // Only missed minimums get a line, each with the wanted value and the total reached. With
    // three minimums and one missed, the text is the heading and one line.
    for (const MinimumOutcome& outcome : result.mMinimums) {
        if (!outcome.mMet) {
            const QString goal = LocalizeManager::Compose(
                {LocalizeManager::GetItemProperty(outcome.mProperty), QStringLiteral(" ≥ "),
                 FormatPropertyValue(outcome.mProperty, outcome.mMinimum)});
            lines.push_back(
                LocalizeManager::GetText(PlannerTexts::MinimumUnmet, goal,
                                         FormatPropertyValue(outcome.mProperty, outcome.mTotal)));
        }
    }
    return lines.join(u'\n');
}

void OptimizeResultBar::ShowTexts(const QString& summary, const QString& minimums) {
    SetShown(mObject, true);
    if (mSummary) {
        LocalizeManager::FixArabic(mSummary, summary);
    }
    if (mMinimums) {
        LocalizeManager::FixArabic(mMinimums, minimums);
        // Hidden when empty, so that lines from an earlier result do not stay and the label takes
        // no space.
        SetShown(mMinimums, !minimums.isEmpty());
    }
}

void OptimizeResultBar::ShowBusy() {
    // Forgetting the old result makes IsShown false during the search and keeps a language change
    // from bringing its texts back.
    mShown.reset();
    ShowTexts(LocalizeManager::GetText(PlannerTexts::Optimising), {});
    SetShown(mTakeButton, false);
    SetShown(mDiscardButton, false);
    if (mObject) {
        // repaint draws immediately; update would only queue a paint that waits for the event
        // loop, which does not run until the search returns.
        mObject->repaint();
    }
}

void OptimizeResultBar::Show(const OptimizeResult& result) {
    // A copy, so the caller's result need not outlive the call.
    mShown = result;
    ShowTexts(SummaryText(result), MinimumsText(result));
    // With no build there is nothing to take, but Discard stays available to dismiss the message.
    SetShown(mTakeButton, result.mStatus != OptimizeStatus::NoBuild);
    SetShown(mDiscardButton, true);
}

void OptimizeResultBar::Hide() {
    mShown.reset();
    SetShown(mObject, false);
}

void OptimizeResultBar::OnLanguageChanged() {
    if (mShown) {
        ShowTexts(SummaryText(*mShown), MinimumsText(*mShown));
    }
}
