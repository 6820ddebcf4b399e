/*
 * Shows a section button's marker while its page's tree is in use.
 */
#include "academy/research/GuiAcademyButton.h"

#include "academy/research/GuiPageAcademyTree.h"
#include "engine/Widgets.h"

void GuiAcademyButton::Init() const {
    engine::SetShown(mCounterRoot, mPage && mPage->mTree->IsUsed());
}
