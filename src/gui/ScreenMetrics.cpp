/*
 * Picks a roomy or a compact set of sizes from the window's logical size and rewrites style sheet
 * font sizes to match. ForWindow only returns a value; it reaches the layouts once a
 * CurrentScreenMetrics holds it, which points sCurrent at its own copy for Current to read. When
 * that object goes, the pointer returns to what it named before.
 */
#include "gui/ScreenMetrics.h"

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>

namespace {
const ScreenMetrics* sCurrent = nullptr;

/// The compact layout: the rail and the panels narrow, every button a finger wide.
ScreenMetrics Compact(QSize logicalSize) {
    ScreenMetrics metrics;
    metrics.mCompact = true;
    // Each side is raised on its own: 568 x 320 becomes 640 x 360, and 800 x 340 becomes 800 x
    // 360.
    metrics.mSceneSize = logicalSize.expandedTo(ScreenMetrics::kSmallestCompactSize);
    metrics.mFontScale = 0.85;
    metrics.mTapTarget = ScreenMetrics::kFingerSize;
    metrics.mLeftPanelWidth = 200;
    // The buttons, a finger wide, beside the thin bar of a rail that scrolls.
    metrics.mRailWidth = 72;
    metrics.mRailMargins = QMargins(6, 8, 6, 8);
    metrics.mRailButtonSize = ScreenMetrics::kFingerSize;
    metrics.mRailIconSize = 26;
    metrics.mMainMargins = QMargins(8, 6, 8, 8);
    metrics.mMainSpacing = 6;
    metrics.mTopBarHeight = ScreenMetrics::kFingerSize;
    metrics.mTopBarButtonSize = ScreenMetrics::kFingerSize;
    metrics.mPanelButtonSize = ScreenMetrics::kFingerSize;
    metrics.mTotalsPanelWidth = 272;
    // Over the page, as a sheet the player pulls out and puts away.
    metrics.mFilterPanelWidth = 480;
    metrics.mFilterBesidePage = false;
    metrics.mDialogWidth = 520;
    metrics.mLoadingTextWidth = 560;
    return metrics;
}
} // namespace

ScreenMetrics ScreenMetrics::ForWindow(QSize logicalSize) {
    // Both sides must fit: 1280 x 700 is too low and gets the compact layout.
    if (logicalSize.width() >= kDesignSize.width() &&
        logicalSize.height() >= kDesignSize.height()) {
        return {};
    }
    return Compact(logicalSize);
}

const ScreenMetrics& ScreenMetrics::Current() {
    static const ScreenMetrics roomy;
    return sCurrent ? *sCurrent : roomy;
}

QString ScreenMetrics::Scaled(const QString& styleSheet) const {
    if (mFontScale == 1.0) {
        return styleSheet;
    }
    static const QRegularExpression fontSize(QStringLiteral("font-size: *(\\d+)px"));
    QString scaled;
    qsizetype at = 0;
    for (const QRegularExpressionMatch& match : fontSize.globalMatch(styleSheet)) {
        // At a scale of 0.85, 16px gives 13.6 and becomes 14px; 12px gives 10.2, which the floor
        // raises to 11px.
        const int px =
            std::max(11, static_cast<int>(std::lround(match.captured(1).toInt() * mFontScale)));
        scaled += styleSheet.mid(at, match.capturedStart() - at);
        scaled += QStringLiteral("font-size: %1px").arg(px);
        at = match.capturedEnd();
    }
    scaled += styleSheet.mid(at);
    return scaled;
}

CurrentScreenMetrics::CurrentScreenMetrics(const ScreenMetrics& metrics)
    : mMetrics(metrics), mBefore(sCurrent) {
    sCurrent = &mMetrics;
}

// These objects must go in the reverse order of their making, or sCurrent is left naming a
// destroyed copy.
CurrentScreenMetrics::~CurrentScreenMetrics() {
    sCurrent = mBefore;
}
