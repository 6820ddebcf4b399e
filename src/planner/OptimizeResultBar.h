#pragma once
// The optimiser's result on the filter panel, while its build is previewed beside the totals: its
// score, whether it is proven best (or how far from best it may be), the minimums it misses and
// how close it comes, and the buttons that take it or discard it. What taking and discarding do
// is the controller's. Main thread only.
#include "planner/optimizer/BuildOptimizer.h"

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

class OptimizeResultBar {
public:
    /// Says the search is running, painted at once: the search holds the main thread.
    void ShowBusy();
    /// Shows `result` (its Take button only when it has a build).
    void Show(const OptimizeResult& result);
    void Hide();
    bool IsShown() const { return mShown.has_value(); }
    void OnLanguageChanged();

    /// The score line and the minimums' lines of `result`, as the bar shows them.
    static QString SummaryText(const OptimizeResult& result);
    static QString MinimumsText(const OptimizeResult& result);

    // Scene references, set by the filter panel's layout.
    QPointer<QWidget> mObject;
    QPointer<QLabel> mSummary;
    QPointer<QLabel> mMinimums;
    QPointer<QWidget> mTakeButton;
    QPointer<QWidget> mDiscardButton;

private:
    void ShowTexts(const QString& summary, const QString& minimums);

    std::optional<OptimizeResult> mShown;
};
