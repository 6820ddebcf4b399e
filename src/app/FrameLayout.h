#pragma once
// The window frame around the pages: the left panel (page toggles, save/load, sound, language,
// version), the top bar (filter opener, title, report, translate, help, close), the page area and
// the totals panel; and the busy overlay above it all. Wires the page host's and the controller's
// frame references.
#include <functional>
#include <memory>

class GuiLoadingPanel;
class GuiWindow;
class Korvana;
class QButtonGroup;
class QPushButton;
class QWidget;
class SceneBuilder;

struct FrameParts {
    QWidget* mFrame = nullptr;
    /// Every page sits in the same cell of its grid; only the shown one takes the space.
    QWidget* mPageArea = nullptr;
    QWidget* mTotalsPanel = nullptr;
    QPushButton* mFilterOpenButton = nullptr;
    /// The left panel's column of page toggles, and their exclusive group.
    QWidget* mPageButtonBox = nullptr;
    QButtonGroup* mPageButtonGroup = nullptr;
};

/// Builds the frame into `root`; `openFilter` runs when the user opens the filter panel.
FrameParts BuildFrame(SceneBuilder& scene, QWidget* root, GuiWindow& window, Korvana& korvana,
                      std::function<void()> openFilter);
/// Builds the busy overlay over `root` (hidden).
std::unique_ptr<GuiLoadingPanel> BuildLoadingPanel(QWidget* root);
