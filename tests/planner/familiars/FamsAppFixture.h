#pragma once
// The whole app booted headless with made-up familiars in place of the content (FamsFixture.h:
// familiar i gives infantry attack i + 1 and has the war skill Battle Roar giving army attack 2;
// familiars 4 and 9 are donate), the familiars page shown.
#include "RosterAppFixture.h"
#include "model/FamsFixture.h"
#include "planner/familiars/GuiPageFamInfo.h"
#include "planner/familiars/GuiPageFams.h"

class FamsAppTest : public RosterAppTest<GuiPageFams> {
protected:
    static constexpr int kFamCount = 30;

    FamsAppTest()
        : RosterAppTest(kFamCount,
                        [](int id) { return fams_fixture::MakeFam(id, id == 4 || id == 9); }),
          mFams(mPage) {}

    GuiPageFamInfo& InfoPage() const { return *GuiPageFamInfo::Need(); }
    Fam& FamWithId(int id) const { return EntryWithId(id); }
    /// Opens the detail page of familiar `id`.
    void OpenFam(int id) { Open(&FamWithId(id)); }

    GuiPageFams* mFams;
};
