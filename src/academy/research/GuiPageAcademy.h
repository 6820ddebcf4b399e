#pragma once
// The research planner: the academy page with a button per academy section (opening its section
// page), the research boost that shortens the research times shown, and the filter panel beside
// it. It owns the research model (registered at Init), adds every section's bonuses into the
// totals and writes the academy code (mCodeString) on every recompute. In market mode it shows or
// edits an exchange offer's research.
#include "academy/research/AcademyState.h"
#include "academy/research/GuiAcademyButton.h"
#include "academy/research/model/Academy.h"
#include "engine/Singleton.h"
#include "gui/GuiPageWithFilter.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class AcademyOfferEditor;
class GuiPageAcademyTree;

class GuiPageAcademy : public GuiPageWithFilter, public Singleton<GuiPageAcademy> {
public:
    /// The exchange's offer page, once the exchange is there.
    static inline AcademyOfferEditor* sOfferEditor = nullptr;
    /// The settings key the research baselines are kept under between runs.
    static inline const QString sBaselinesKey = QStringLiteral("Build_ResearchBaseline");

    using GuiPageWithFilter::GuiPageWithFilter;

    /// The boost field shows "0"; the sections are built; the views follow the model's changes.
    void Init() override;
    /// Builds the sections (once) and sets up the totals panel.
    void InitFirstTime();
    /// Applies an academy code (see Academy::CodeApply) and recomputes once.
    void CodeApply(const QString& _codeStr) override;
    QString GetTitleText() override;
    QString GetSaveLoadPrefix() override { return QStringLiteral("SA_"); }
    bool IsNotSaveLoad() override { return mState.mIsForMarket && !mState.mIsCanEdit; }
    bool ShowsOffer() const override { return mState.mIsForMarket; }
    bool HasFixButton() override { return true; }
    /// "Academy".
    QString GetFixInfo() override;
    void Select(GuiPage* _prevPage) override;
    /// Opened from the left panel: normal mode with the player's own research, editing allowed.
    void SelectFromGui(GuiPage* _prevPage) override;
    /// In market mode back to the offer page, with the player's own research back.
    void SelectPrevPage() override;
    void Unselect(bool _isRealUnselect) override;
    void ApplyFilter() override;
    void RecalcProperties(Totals& totals) override;

    /// Opens the academy on an exchange offer's `code`: read-only unless `canEdit`. The player's
    /// own research is set aside until the academy leaves market mode.
    void SelectForMarket(const QString& code, bool canEdit, GuiPage* prevPage);
    /// The market mode's save button: the code goes back to the offer page behind.
    void OnSaveMarket();
    /// A section button.
    void OnSelectTree(std::size_t section);
    /// Whether `code` holds research (building the sections first).
    bool HasItems(const QString& code);
    /// The boost field was edited: a decimal 0..5000 in the invariant culture, anything else
    /// resets it to "0"; the totals and the costs panel follow.
    void OnResearchBoost();
    /// Fills the boost field with the build's research speed total, then reads it as typed.
    void OnBoostFromBuild();

    Academy mModel;
    AcademyState mState{&mModel};
    /// In button order (the order of the academy code).
    std::vector<GuiAcademyButton> mButtons;
    QPointer<QWidget> mSaveMarket;
    QPointer<QLineEdit> mResearchBoostField;
    /// The research speed (property 1) of the totals shown; set by the scene.
    std::function<double()> mResearchSpeedTotal;

    /// Normal mode again, with the player's own research back.
    void LeaveMarket() override;

private:
    /// After every change of the model: the buttons' markers, the section pages' cards.
    void ShowLevels() const;

    std::shared_ptr<void> mKeptBaselines;
};
