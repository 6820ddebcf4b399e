/*
 * Runs the slot page: it lists a planner's slots or the bundles over the page it was opened from,
 * and stores or applies the one whose row is pressed. The Select methods go through Open, which
 * turns down a planner list over a page without save slots, and then Show, which sets mIsAll and
 * mIsSave and fills the rows. The tabs call Show again for another list, and the row handlers read
 * mIsAll to choose between slot and bundle. A completed action goes back to the previous page,
 * while a refused write keeps this one open with a message.
 */
#include "saves/GuiPageSaveAll.h"

#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/PageRegistry.h"
#include "localisation/LocalizeManager.h"
#include "saves/PlannerCodes.h"
#include "saves/SavesTexts.h"
#include "saves/model/BundleText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalBlocker>

namespace {
/// The save-slot prefix of `page` while its state may be saved and loaded; empty otherwise.
QString PrefixOf(GuiPage* page) {
    return page && !page->IsNotSaveLoad() ? page->GetSaveLoadPrefix() : QString();
}

void SetCheckedSilently(QAbstractButton* button, bool checked) {
    if (button) {
        // setChecked emits toggled when the state changes; with signals blocked, a tab set from
        // code does not reach its listeners as if the user had switched it.
        const QSignalBlocker blocker(button);
        button->setChecked(checked);
    }
}
} // namespace

void GuiPageSaveAll::Init() {
    Register(this);
    GuiPage::Init();
}

void GuiPageSaveAll::Update() {
    GuiPage::Update();
    // Compared on each update, but the title is set again only after a change: ShowPlannerTitle
    // records the language even when there is no title to show.
    if (mTitleLanguage != LocalizeManager::sLanguage) {
        ShowPlannerTitle();
    }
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

bool GuiPageSaveAll::Open(GuiPage* _prevPage, SlotList list) {
    const bool ofPlanner = list == SlotList::Save || list == SlotList::Load;
    // Checked before Select, so a refusal leaves the current page as it is. The two bundle lists
    // need no prefix and skip the check.
    if (ofPlanner && PrefixOf(_prevPage).isEmpty()) {
        return false;
    }
    // Asked for from the page itself, the list is switched without selecting the page a second
    // time.
    if (_prevPage != this) {
        Select(_prevPage);
    }
    Show(list);
    return true;
}

void GuiPageSaveAll::Show(SlotList list) {
    // The flags are set first because the loop below and the later button and tab handlers depend
    // on them.
    mIsAll = list == SlotList::SaveAll || list == SlotList::LoadAll;
    mIsSave = list == SlotList::Save || list == SlotList::SaveAll;
    const QString prefix = PlannerPrefix();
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
    for (std::size_t k = 0; k < mHelpers.size(); ++k) {
        GuiSaveHelper& row = *mHelpers[k];
        // Helpers past the end of the list are hidden: with 10 helpers and 3 rows, helpers 0 to 2
        // show and 3 to 9 hide.
        if (k >= rows.size()) {
            row.Hide();
        } else if (mIsSave) {
            row.ShowForSave(rows[k].mName);
        } else {
            row.ShowForLoad(rows[k].mName);
        }
    }
    engine::SetShown(mNothingSaved, rows.empty());
    SetCheckedSilently(mSaveTab, mIsSave);
    SetCheckedSilently(mLoadTab, !mIsSave);
    SetCheckedSilently(mPlannerTab, !mIsAll);
    SetCheckedSilently(mAllTab, mIsAll);
    // Without a prefix the bundles are the one scope left, so there is nothing to switch between.
    engine::SetShown(mScopeTabs, !prefix.isEmpty());
    ShowPlannerTitle();
}

void GuiPageSaveAll::ShowPlannerTitle() {
    mTitleLanguage = LocalizeManager::sLanguage;
    // A prefix that is not empty also proves mPrevPage is not null, since PrefixOf gives an empty
    // one for null; the next line relies on that.
    if (mPlannerTab && !PlannerPrefix().isEmpty()) {
        LocalizeManager::FixArabic(mPlannerTab, mPrevPage->GetTitleText());
    }
}

QString GuiPageSaveAll::PlannerPrefix() const {
    return PrefixOf(mPrevPage);
}

SaveSlots GuiPageSaveAll::Slots() const {
    // Built anew for each use over the shared settings store, with as many slots as the page has
    // rows.
    return SaveSlots(engine::Settings::Instance(), static_cast<int>(mHelpers.size()));
}

void GuiPageSaveAll::OnDirectionTab(bool forSave) {
    if (forSave) {
        // Changing direction keeps the scope: from SaveAll the load tab leads to LoadAll, from
        // Save to Load.
        Show(mIsAll ? SlotList::SaveAll : SlotList::Save);
    } else {
        Show(mIsAll ? SlotList::LoadAll : SlotList::Load);
    }
}

void GuiPageSaveAll::OnScopeTab(bool all) {
    // Over a page without save slots there is no planner list to show, so the bundles stay.
    if (!all && PlannerPrefix().isEmpty()) {
        return;
    }
    if (mIsSave) {
        Show(all ? SlotList::SaveAll : SlotList::Save);
    } else {
        Show(all ? SlotList::LoadAll : SlotList::Load);
    }
}

void GuiPageSaveAll::OnSave(GuiSaveHelper* row) {
    if (mIsAll) {
        OnSaveAll(row);
        return;
    }
    const QString prefix = PlannerPrefix();
    GuiPageWithFilter* planner = mRegistry ? mRegistry->PlannerOf(mPrevPage) : nullptr;
    if (!row || prefix.isEmpty()) {
        return;
    }
    // A planner is recomputed to get a fresh code; another page with save slots gives the
    // mCodeString it already holds. The prefix check above guarantees mPrevPage here.
    const QString code = planner ? PlannerCodes::Current(*planner) : mPrevPage->mCodeString;
    if (!Slots().Save(prefix, row->mId, row->Name(), code)) {
        TellCannotWrite();
        return;
    }
    SelectPrevPage();
}

void GuiPageSaveAll::OnLoad(GuiSaveHelper* row) {
    if (mIsAll) {
        OnLoadAll(row);
        return;
    }
    const QString prefix = PlannerPrefix();
    if (!row || prefix.isEmpty()) {
        return;
    }
    // The stored code goes straight to the page, without the trial and undo that ApplyReadable
    // gives a pasted one.
    mPrevPage->CodeApply(Slots().Code(prefix, row->mId));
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

void GuiPageSaveAll::OnCopyAll() {
    if (!mRegistry) {
        return;
    }
    // Takes the planners as they stand now; no slot is read or written, and the page stays open.
    QGuiApplication::clipboard()->setText(BundleText::Write(PlannerCodes::CurrentAll(*mRegistry)));
    GuiPageOkCancel::Instance->Inform(this, SavesTexts::BuildCopied);
}

void GuiPageSaveAll::OnPasteAll() {
    const std::optional<BuildCodes> codes = BundleText::Read(QGuiApplication::clipboard()->text());
    // Decided before anything is applied, so a text without a build leaves the planners alone and
    // this page open.
    if (!codes) {
        GuiPageOkCancel::Instance->Inform(this, SavesTexts::NoBuildToPaste);
        return;
    }
    if (sOnCodeApply) {
        sOnCodeApply(*codes);
    }
    SelectPrevPage();
}

void GuiPageSaveAll::TellCannotWrite() {
    GuiPageOkCancel::Instance->Inform(this, SavesTexts::CannotWrite);
}
