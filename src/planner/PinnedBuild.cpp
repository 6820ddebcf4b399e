/*
 * Holds an optional set of codes and a display switch, and reports changes through one optional
 * callback. A restored text goes through Pin, so it is filled up just like a fresh pin.
 */
#include "planner/PinnedBuild.h"

#include "saves/model/BundleText.h"

void PinnedBuild::Pin(const BuildCodes& codes) {
    BuildCodes pinned = codes;
    for (std::optional<QString>& code : pinned) {
        // From here on every planner has a code, if only an empty one.
        code = code.value_or(QString());
    }
    mCodes = pinned;
    Changed();
}

void PinnedBuild::Unpin() {
    mCodes.reset();
    Changed();
}

void PinnedBuild::SetOnlyDifferences(bool onlyDifferences) {
    if (mOnlyDifferences != onlyDifferences) {
        mOnlyDifferences = onlyDifferences;
        Changed();
    }
}

QString PinnedBuild::KeptText() const {
    return mCodes ? BundleText::Write(*mCodes) : QString();
}

void PinnedBuild::RestoreKept(const QString& text, bool onlyDifferences) {
    // Set directly, not through SetOnlyDifferences, so that a restore reports once, with both
    // fields in place.
    mOnlyDifferences = onlyDifferences;
    if (const std::optional<BuildCodes> codes = BundleText::Read(text)) {
        Pin(*codes);
    } else {
        mCodes.reset();
        Changed();
    }
}

void PinnedBuild::Changed() const {
    if (mOnChanged) {
        mOnChanged();
    }
}
