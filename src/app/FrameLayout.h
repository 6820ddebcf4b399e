#pragma once
// The window frame around the pages: the left panel (page toggles, save/load, sound, language,
// version) and the narrow rail that stands in for it while the filter panel is out (on a phone's
// screen the rail always, the left panel a drawer its menu button opens), the top bar
// (filter opener, title, report, translate, help, close), the page area and the totals panel; and
// the busy overlay above it all. Wires the page host's and the controller's frame references.
#include <functional>
#include <memory>

class GuiDrawer;
class GuiLoadingPanel;
class GuiToast;
class GuiWindow;
class Korvana;
class QAbstractButton;
class QPushButton;
class QToolButton;
class QWidget;
class SceneBuilder;

struct FrameParts {
    QWidget* mFrame = nullptr;
    /// Every page sits in the same cell of its grid; only the shown one takes the space.
    QWidget* mPageArea = nullptr;
    /// The page area as it shows: the area itself, or on a compact screen the scrolling area
    /// around it.
    QWidget* mPageBox = nullptr;
    QWidget* mTotalsPanel = nullptr;
    QPushButton* mFilterOpenButton = nullptr;
    /// The columns of page toggles of the left panel and of the rail.
    QWidget* mPageButtonBox = nullptr;
    QWidget* mRailButtonBox = nullptr;
    /// Opens the rail's language list.
    QToolButton* mRailLanguageButton = nullptr;
    /// On a phone's screen, the drawer the left panel opens in and the rail's button that opens
    /// it; none on the desktop.
    GuiDrawer* mLeftDrawer = nullptr;
    QToolButton* mRailMenuButton = nullptr;
};

/// The two toggles of one page: on the left panel (icon and caption) and on the rail (icon, the
/// caption as tooltip).
struct PageToggles {
    QAbstractButton* mPanel;
    QAbstractButton* mRail;
};

/// Builds the frame into `root`; `openFilter` runs when the user opens the filter panel.
FrameParts BuildFrame(SceneBuilder& scene, QWidget* root, GuiWindow& window, Korvana& korvana,
                      std::function<void()> openFilter);
/// Adds the toggles of a page whose caption is words entry `textId` to the left panel and the rail.
PageToggles NewPageToggles(SceneBuilder& scene, const FrameParts& parts, int textId);
/// Builds the busy overlay over `root` (hidden).
std::unique_ptr<GuiLoadingPanel> BuildLoadingPanel(QWidget* root);
/// Builds the notice of successes and copies at the foot of `root` (hidden).
std::unique_ptr<GuiToast> BuildToast(QWidget* root);
