/*
 * Lists save slots and acts on the row whose button was pressed. The SelectFor methods go through
 * Open, which settles mPlanner, to Show, which sets mIsAll and mIsSave and fills the rows and
 * tabs; the tab handlers change this state and let ShowAgain list anew. The row handlers read the
 * same state to address a slot by prefix and row id. Saving, loading and pinning go back once
 * done, while renaming, deleting and a refused write stay on the page.
 */
#include "saves/GuiPageSaveAll.h"

#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiToast.h"
#include "gui/PageRegistry.h"
#include "localisation/LocalizeManager.h"
#include "saves/PlannerCodes.h"
#include "saves/SavesTexts.h"
#include "saves/model/BundleText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

namespace {
/// The planner whose save slots `page` has while its state may be saved and loaded.
std::optional<SavedPlanner> SavablePlannerOf(GuiPage* page) {
    if (!page || page->IsNotSaveLoad()) {
        return std::nullopt;
    }
    return SavedPlannerOfPrefix(page->GetSaveLoadPrefix());
}

// Show sets the tabs to match its list; with signals blocked, setChecked emits no toggled signal
// that could be taken for a user's choice and start another listing.
void SetCheckedSilently(QAbstractButton* button, bool checked) {
    if (button) {
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
}
} // namespace

void GuiPageSaveAll::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageSaveAll::SelectFromGui(GuiPage* _prevPage) {
    SelectForLoadAll(_prevPage);
}

void GuiPageSaveAll::SelectForSave(GuiPage* _prevPage) {
    Open(_prevPage, SlotList::Save);
}

void GuiPageSaveAll::SelectForLoad(GuiPage* _prevPage) {
    Open(_prevPage, SlotList::Load);
}

void GuiPageSaveAll::SelectForLoadAll(GuiPage* _prevPage) {
    Open(_prevPage, SlotList::LoadAll);
}

void GuiPageSaveAll::SelectForSaveAll(GuiPage* _prevPage) {
    Open(_prevPage, SlotList::SaveAll);
}

// Opened from itself, the page keeps mPlanner and is not selected over itself. A bundle list opens
// even where no planner is found, and mPlanner then stays as it was for the planner tabs.
bool GuiPageSaveAll::Open(GuiPage* _prevPage, SlotList list) {
    const bool ofPlanner = list == SlotList::Save || list == SlotList::Load;
    const std::optional<SavedPlanner> planner =
        _prevPage == this ? std::optional(mPlanner) : SavablePlannerOf(_prevPage);
    if (ofPlanner && !planner) {
        return false;
    }
    if (planner) {
        mPlanner = *planner;
    }
    if (_prevPage != this) {
        Select(_prevPage);
    }
    Show(list);
    return true;
}

void GuiPageSaveAll::Show(SlotList list) {
    // Both flags are set before ListedPrefix is called, as it reads mIsAll.
    mIsAll = list == SlotList::SaveAll || list == SlotList::LoadAll;
    mIsSave = list == SlotList::Save || list == SlotList::SaveAll;
    const QString prefix = ListedPrefix();
    const SaveSlots saved = Slots();
    std::vector<SaveSlots::Row> rows;
    switch (list) {
    case SlotList::Save:
        rows = saved.ForSave(prefix);
        break;
    case SlotList::Load:
        rows = saved.ForLoad(prefix);
        break;
    case SlotList::SaveAll:
        rows = saved.ForSaveAll();
        break;
    case SlotList::LoadAll:
        rows = saved.ForLoadAll();
        break;
    }
    // Row k of the list goes to helper k, while the handlers use the helper's own mId, so the
    // lists must come in slot order. With 10 helpers and 3 rows, helpers 3 to 9 are hidden.
    for (std::size_t k = 0; k < mHelpers.size(); ++k) {
        GuiSaveHelper& row = *mHelpers[k];
        if (k >= rows.size()) {
            row.Hide();
        } else if (mIsSave) {
            row.ShowForSave(rows[k]);
        } else {
            row.ShowForLoad(rows[k]);
        }
        engine::SetShown(row.mPinButton, k < rows.size() && list == SlotList::LoadAll);
    }
    engine::SetShown(mNothingSaved, rows.empty());
    SetCheckedSilently(mSaveTab, mIsSave);
    SetCheckedSilently(mLoadTab, !mIsSave);
    for (const SavedPlannerNames& names : SavedPlanners()) {
        // The enum value is the index, so each planner's value must stay below the array's five
        // entries.
        QAbstractButton* tab = mPlannerTabs[static_cast<std::size_t>(names.mPlanner)];
        engine::SetShown(tab, mRegistry && PlannerCodes::Find(*mRegistry, names.mPlanner));
        SetCheckedSilently(tab, !mIsAll && names.mPlanner == mPlanner);
    }
    SetCheckedSilently(mAllTab, mIsAll);
}

// Turns the two flags back into a SlotList: mIsAll true with mIsSave false gives LoadAll.
void GuiPageSaveAll::ShowAgain() {
    if (mIsAll) {
        Show(mIsSave ? SlotList::SaveAll : SlotList::LoadAll);
    } else {
        Show(mIsSave ? SlotList::Save : SlotList::Load);
    }
}

QString GuiPageSaveAll::ListedPrefix() const {
    return mIsAll ? QString() : NamesOf(mPlanner).mPrefix;
}

GuiPageWithFilter* GuiPageSaveAll::Planner() const {
    return mRegistry ? PlannerCodes::Find(*mRegistry, mPlanner) : nullptr;
}

// Made anew for each call over the shared settings store, with as many slots as there are rows.
SaveSlots GuiPageSaveAll::Slots() const {
    return SaveSlots(engine::Settings::Instance(), static_cast<int>(mHelpers.size()));
}

void GuiPageSaveAll::OnDirectionTab(bool forSave) {
    mIsSave = forSave;
    ShowAgain();
}

void GuiPageSaveAll::OnScopeTab(bool all) {
    mIsAll = all;
    ShowAgain();
}

void GuiPageSaveAll::OnPlannerTab(SavedPlanner planner) {
    // Set before OnScopeTab, which lists mPlanner's slots at once.
    mPlanner = planner;
    OnScopeTab(false);
}

void GuiPageSaveAll::OnSave(GuiSaveHelper* row) {
    if (mIsAll) {
        OnSaveAll(row);
        return;
    }
    GuiPageWithFilter* planner = Planner();
    if (!row || !planner) {
        return;
    }
    // The name comes from the row's input, so one typed over the old name is stored with the code.
    // A refused write keeps the page open.
    if (!Slots().Save(ListedPrefix(), row->mId, row->Name(), PlannerCodes::Current(*planner))) {
        TellCannotWrite();
        return;
    }
    GuiToast::Tell(SavesTexts::SavedToSlot, row->Name());
    SelectPrevPage();
}

void GuiPageSaveAll::OnLoad(GuiSaveHelper* row) {
    if (mIsAll) {
        OnLoadAll(row);
        return;
    }
    GuiPageWithFilter* planner = Planner();
    if (!row || !planner) {
        return;
    }
    planner->CodeApply(Slots().Code(ListedPrefix(), row->mId));
    SelectPrevPage();
}

void GuiPageSaveAll::OnSaveAll(GuiSaveHelper* row) {
    if (!row || !mRegistry) {
        return;
    }
    if (!Slots().SaveBundle(row->mId, row->Name(), PlannerCodes::CurrentAll(*mRegistry))) {
        TellCannotWrite();
        return;
    }
    GuiToast::Tell(SavesTexts::SavedToSlot, row->Name());
    SelectPrevPage();
}

void GuiPageSaveAll::OnLoadAll(GuiSaveHelper* row) {
    if (!row) {
        return;
    }
    if (sOnCodeApply) {
        sOnCodeApply(Slots().Bundle(row->mId));
    }
    SelectPrevPage();
}

void GuiPageSaveAll::OnRename(GuiSaveHelper* row) {
    if (!row) {
        return;
    }
    // For the bundles ListedPrefix is empty, so this one call renames both kinds of slot.
    if (!Slots().Rename(ListedPrefix(), row->mId, row->Name())) {
        TellCannotWrite();
        return;
    }
    GuiToast::Tell(SavesTexts::SavedToSlot, row->Name());
    ShowAgain();
}

void GuiPageSaveAll::OnDelete(GuiSaveHelper* row) {
    if (!row) {
        return;
    }
    // Id and prefix are taken now, so the deletion hits the slot the question named even if the
    // page lists something else when the callback runs.
    const int id = row->mId;
    const QString prefix = ListedPrefix();
    GuiPageOkCancel::Need()->Confirm(
        this, LocalizeManager::GetText(SavesTexts::DeleteQuestion, row->Name()),
        [this, prefix, id] {
            if (!Slots().Delete(prefix, id)) {
                TellCannotWrite();
                return;
            }
            // The rows are filled again because the ids after the deleted one now stand for other
            // builds.
            ShowAgain();
        },
        SavesTexts::Delete, nullptr, GuiPageOkCancel::kCancelText);
}

void GuiPageSaveAll::OnPin(GuiSaveHelper* row) {
    // Pinning works from the load-all list only, the same condition under which Show displays the
    // button.
    if (!row || !mIsAll || mIsSave) {
        return;
    }
    if (sOnPin) {
        sOnPin(Slots().Bundle(row->mId));
    }
    SelectPrevPage();
}

void GuiPageSaveAll::OnCopyAll() {
    if (!mRegistry) {
        return;
    }
    QGuiApplication::clipboard()->setText(BundleText::Write(PlannerCodes::CurrentAll(*mRegistry)));
    GuiPageOkCancel::Need()->Inform(this, SavesTexts::BuildCopied);
}

void GuiPageSaveAll::OnPasteAll() {
    const std::optional<BuildCodes> codes = BundleText::Read(QGuiApplication::clipboard()->text());
    if (!codes) {
        GuiPageOkCancel::Need()->Inform(this, SavesTexts::NoBuildToPaste);
        return;
    }
    if (sOnCodeApply) {
        sOnCodeApply(*codes);
    }
    SelectPrevPage();
}

void GuiPageSaveAll::TellCannotWrite() {
    GuiPageOkCancel::Need()->Inform(this, SavesTexts::CannotWrite);
}
