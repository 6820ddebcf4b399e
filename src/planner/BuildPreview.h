#pragma once
// The change preview of the totals panel. A page that shows a candidate before the player takes
// it (an item or jewel in the candidate list, a hero or familiar on its page, a level under a
// dragged slider) hands over the change taking it would make; the panel then shows beside each
// total what the change would do, computed on a copy of the build, and the build stays as it is.
// Any change of the build, or the page letting go, clears it. The controller sets the hooks.
#include "planner/optimizer/BuildModels.h"

#include <QString>
#include <functional>

class QSlider;

namespace BuildPreview {

/// Shows the change `change` would make, headed by `candidate` (its name).
inline std::function<void(const BuildChange& change, const QString& candidate)> sShow;
inline std::function<void()> sClear;

inline void Show(const BuildChange& change, const QString& candidate) {
    if (sShow) {
        sShow(change, candidate);
    }
}
inline void Clear() {
    if (sClear) {
        sClear();
    }
}

/// While the player drags `slider`, shows the preview `preview` gives for the level under it; the
/// level is taken (the slider's change) only when the slider is let go, and the preview goes.
void WhileDragged(QSlider* slider, std::function<void(int level)> preview);

} // namespace BuildPreview
