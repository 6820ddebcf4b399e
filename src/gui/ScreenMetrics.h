#pragma once
// How big the window's parts are on the screen the app runs on, chosen once at start from the
// window's logical size. A window that holds the design size (1280 x 720) gets the roomy desktop
// layout at that size, drawn scaled to the window; a smaller one, a phone in landscape, is laid
// out at its own logical size with the compact metrics, so one logical pixel stays one and every
// tap target keeps a finger's size. Layouts read their sizes here instead of holding constants.
// The scene owns the metrics it is built with; Current() is that scene's. Main thread only.
#include <QMargins>
#include <QSize>
#include <algorithm>

class QString;

struct ScreenMetrics {
    /// The roomy layout's size: a desktop window, or a tablet, holds it whole.
    static constexpr QSize kDesignSize{1280, 720};
    /// The least a compact scene is laid out at; a smaller window shows it scaled down.
    static constexpr QSize kSmallestCompactSize{640, 360};
    /// The smaller side of every tap target on a compact screen, in logical pixels.
    static constexpr int kFingerSize = 48;

    /// The metrics for a window of `logicalSize` (the roomy ones when it holds the design size).
    static ScreenMetrics ForWindow(QSize logicalSize);
    /// The metrics of the scene built now; the roomy ones while there is none.
    static const ScreenMetrics& Current();

    /// `styleSheet` with its font sizes scaled by mFontScale.
    QString Scaled(const QString& styleSheet) const;
    /// `size` (a tap target's side) raised to the least a finger needs on this screen.
    int Tappable(int size) const { return std::max(size, mTapTarget); }

    /// Whether this is the compact layout of a small screen.
    bool mCompact = false;
    /// The size the scene is laid out at.
    QSize mSceneSize = kDesignSize;
    /// The style sheet's font sizes are multiplied by this.
    double mFontScale = 1.0;
    /// The least smaller side of a tap target (none on the roomy layout, drawn for a mouse).
    int mTapTarget = 0;

    /// The left panel of page toggles, and its toggles' height.
    int mLeftPanelWidth = 212;
    /// The narrow rail's width, its square buttons and their line drawings.
    int mRailWidth = 60;
    QMargins mRailMargins{8, 14, 8, 12};
    int mRailButtonSize = 44;
    int mRailIconSize = 26;
    /// Room around the top bar and the page area, and between them.
    QMargins mMainMargins{16, 10, 16, 16};
    int mMainSpacing = 10;
    /// The top bar's height and its round icon buttons.
    int mTopBarHeight = 52;
    int mTopBarButtonSize = 48;
    /// The round buttons of a panel's or a card's corner (close, delete).
    int mPanelButtonSize = 44;
    /// The totals panel beside the pages.
    int mTotalsPanelWidth = 310;
    /// The filter panel that slides out beside the rail, and whether the page beside it keeps
    /// clear of it and a planner opens with it out (where there is room for both).
    int mFilterPanelWidth = 470;
    bool mFilterBesidePage = true;
    /// The message box's card.
    int mDialogWidth = 560;
    /// The busy overlay's text.
    int mLoadingTextWidth = 700;
};

/// Makes `metrics` the current ones while it lives (the scene holds one).
class CurrentScreenMetrics {
public:
    explicit CurrentScreenMetrics(const ScreenMetrics& metrics);
    ~CurrentScreenMetrics();
    CurrentScreenMetrics(const CurrentScreenMetrics&) = delete;
    CurrentScreenMetrics& operator=(const CurrentScreenMetrics&) = delete;

    const ScreenMetrics& Metrics() const { return mMetrics; }

private:
    ScreenMetrics mMetrics;
    const ScreenMetrics* mBefore;
};
