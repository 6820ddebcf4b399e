/*
 * Redraws a detail page when the loaded language differs from the one its texts were last marked
 * with; a Refresh that skips MarkTextsCurrent would run again on every Update.
 */
#include "planner/GuiPageDetail.h"

#include "localisation/LocalizeManager.h"
#include "planner/BuildPreview.h"

void GuiPageDetail::Update() {
    GuiPage::Update();
    if (HasSubject() && mTextLanguage != LocalizeManager::sLanguage) {
        Refresh();
    }
}

void GuiPageDetail::Unselect(bool _isRealUnselect) {
    BuildPreview::Clear();
    GuiPage::Unselect(_isRealUnselect);
}

void GuiPageDetail::MarkTextsCurrent() {
    mTextLanguage = LocalizeManager::sLanguage;
}

void GuiPageDetail::ShowCandidates(std::vector<Candidate> candidates, int current) {
    if (mCandidates) {
        mCandidates->Show(std::move(candidates), current);
    }
}
