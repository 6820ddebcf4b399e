#pragma once
// The heroes planner: every hero as a tile in ranking order with its quality frame, lock and veil,
// a global quality for every unlocked hero, and the filter panel beside it (closable, hidden at
// first). Applying the filter ranks the heroes and includes the scoring ones at the front; a tap
// on a tile opens the hero's detail page. The included heroes add their bonuses at their qualities
// into the totals and are written as the hero code on every recompute. In market mode the page
// shows or edits the heroes of one exchange offer.
#include "engine/Singleton.h"
#include "planner/GuiPageRoster.h"
#include "planner/heroes/model/HeroesModel.h"

class QualityHelper;

class GuiPageHeroes : public GuiPageRoster<HeroesModel>, public Singleton<GuiPageHeroes> {
public:
    /// Words-table line of the page's title.
    static constexpr int kTitleText = 162;

    /// The quality every unlocked hero takes, 0 white .. 4 gold; white at start, not stored.
    static inline int sGlobalQuality = 0;

    using GuiPageRoster::GuiPageRoster;

    void Init() override;
    QString GetTitleText() override;
    QString GetSaveLoadPrefix() override { return QStringLiteral("SH_"); }
    bool HasFilter() override { return !mIsForMarket; }

    /// Every unlocked hero takes `quality`, then the filter is re-applied.
    void OnGlobalQuality(int quality);
    /// A global quality toggle: when it is on and names another quality, OnGlobalQuality.
    void OnGlobalQuality(const QualityHelper& helper);
    void OnTileSelected(RosterTile& tile) override;

    /// The global-quality block and its toggles (index = quality); set by the scene.
    QPointer<QWidget> mQualityRoot;
    std::vector<QPointer<QAbstractButton>> mQualityToggles;

protected:
    int GlobalQuality() const override { return sGlobalQuality; }
    QString TileFrame(const Hero& hero) const override;
    QString EntryPicture(const Hero& hero) const override;
    QString EntryName(const Hero& hero) const override;
    void ShowMode() override;
    void PrepareMarket() override;
    void SaveToOffer(RosterOfferEditor& editor, const QString& code) override;
};
