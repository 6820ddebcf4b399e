#pragma once
// The booted app with the shipped planners, for the saved builds' tests; the five planners can
// also be stood in for by fakes in a registry of their own, whichever of them are built.
#include "HeadlessApp.h"
#include "controller/Korvana.h"
#include "engine/Settings.h"
#include "engine/Widgets.h"
#include "gui/GuiPageOkCancel.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiWindow.h"
#include "gui/PageRegistry.h"
#include "localisation/LocalizeManager.h"
#include "planner/GuiFilterPanel.h"
#include "planner/wardrobe/GuiPageWardrobe.h"
#include "saves/GuiPageSaveAll.h"
#include "saves/SavesTexts.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

/// A planner whose state is its code. It writes every code applied to it, its prefix first, into
/// a shared log, counts its recomputes, and recomputes after a code as every planner does. A code
/// starting with "bad" reads as nothing, as a refused code does.
class FakePlanner : public GuiPageWithFilter {
public:
    FakePlanner(QWidget* object, QString prefix, QStringList& log)
        : GuiPageWithFilter(object, EnumPage::None), mPrefix(std::move(prefix)), mLog(log) {}

    QString GetSaveLoadPrefix() override { return mPrefix; }
    bool IsNotSaveLoad() override { return false; }
    void ApplyFilter() override {}
    void RecalcProperties(Totals&) override {
        mCodeString = mState;
        ++mRecomputes;
    }
    void CodeApply(const QString& code) override {
        mLog << mPrefix + code;
        if (mOnApply) {
            mOnApply();
        }
        mState = code.startsWith(QStringLiteral("bad")) ? QString() : code;
        RecalcTotals();
    }

    QString mState;
    int mRecomputes = 0;
    /// Runs as a code is applied, before the planner takes it.
    std::function<void()> mOnApply;

private:
    QString mPrefix;
    QStringList& mLog;
};

class SavesAppTest : public ::testing::Test {
protected:
    SavesAppTest() { Korvana::Instance->ProcessInput(true, 0); }
    ~SavesAppTest() override {
        GuiFilterPanel::sCommonParams = true;
        Page().mRegistry = &mApp.GetScene().Registry();
        Korvana::Instance->mRegistry = &mApp.GetScene().Registry();
    }

    GuiPageSaveAll& Page() const { return *GuiPageSaveAll::Need(); }
    GuiPageWardrobe& Wardrobe() const { return *GuiPageWardrobe::Instance; }
    GuiPage* Shown() const { return mApp.Window().mCurPage; }
    engine::Settings& Store() const { return engine::Settings::Instance(); }

    /// Replaces the registry's planners, for the slot page and the controller, with one stand-in
    /// for each of the five in its recompute place, whether that planner is built or not.
    void StandInForEveryPlanner() {
        const std::pair<const char*, PlannerOrder> kPlanners[] = {{"SW_", PlannerOrder::Wardrobe},
                                                                  {"ST_", PlannerOrder::Talents},
                                                                  {"SH_", PlannerOrder::Heroes},
                                                                  {"SA_", PlannerOrder::Research},
                                                                  {"SF_", PlannerOrder::Familiars}};
        for (const auto& [prefix, order] : kPlanners) {
            mFakes.push_back(std::make_unique<FakePlanner>(new QWidget(&mFakeObjects),
                                                           QString::fromLatin1(prefix), mApplied));
            mStandIns.AddPlanner(mFakes.back().get(), order);
        }
        Page().mRegistry = &mStandIns;
        Korvana::Instance->mRegistry = &mStandIns;
    }
    FakePlanner& Fake(const char* prefix) const {
        for (const auto& fake : mFakes) {
            if (fake->GetSaveLoadPrefix() == QString::fromLatin1(prefix)) {
                return *fake;
            }
        }
        throw std::logic_error("no such stand-in");
    }

    /// Dresses the wardrobe as the filter on `property` does.
    void Dress(int property) const {
        GuiFilterPanel& panel = *GuiFilterPanel::Instance;
        panel.AddFilterProperty(panel.LabelOf(property));
        panel.ApplyFilter();
    }
    QString WardrobeCode() const {
        Korvana::Instance->RecalcProperties();
        return Wardrobe().mCodeString;
    }

    /// The slot page's shown rows: each name, and which button it shows.
    QStringList Rows() const {
        QStringList rows;
        for (const auto& row : Page().mHelpers) {
            if (engine::IsShownInScene(row->mObject)) {
                rows << row->Name() +
                            (engine::IsShownInScene(row->mSaveButton) ? " [save]" : " [load]");
            }
        }
        return rows;
    }
    /// Row `id` as the player types a name into it.
    GuiSaveHelper* Row(int id, const QString& typed = {}) const {
        GuiSaveHelper* row = Page().mHelpers[static_cast<std::size_t>(id)].get();
        if (!typed.isEmpty()) {
            row->mNameInput->setText(typed);
        }
        return row;
    }
    /// Whether the dialog shows words entry `textId` now.
    static bool Says(int textId) {
        GuiPageOkCancel& dialog = *GuiPageOkCancel::Need();
        return dialog.mIsSelected && dialog.mMessage->text() == LocalizeManager::GetText(textId);
    }

    HeadlessApp mApp;
    QWidget mFakeObjects;
    QStringList mApplied;
    std::vector<std::unique_ptr<FakePlanner>> mFakes;
    PageRegistry mStandIns;
};
