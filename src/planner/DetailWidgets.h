#pragma once
// Small widget steps the equipment pages share: show or hide when present, and set toggles
// without them reporting a change (a page showing its state must not act on it).
#include "engine/Widgets.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSignalBlocker>
#include <vector>

namespace detail_widgets {

using engine::SetShown;

inline void SetCheckedSilently(QAbstractButton* toggle, bool checked) {
    if (toggle) {
        const QSignalBlocker blocker(toggle);
        toggle->setChecked(checked);
    }
}

/// Turns every toggle off, then the one at `index` on.
inline void CheckOnly(const std::vector<QPointer<QAbstractButton>>& toggles, int index) {
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        SetCheckedSilently(toggles[i], static_cast<int>(i) == index);
    }
}

} // namespace detail_widgets
