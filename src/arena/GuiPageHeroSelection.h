#pragma once
// The page that lists every hero to pick one for an arena slot, opened over the arena page.
// Heroes already in the lineup are marked and cannot be picked; picking one goes back to the
// arena page and hands the hero to the slot that asked.
#include "arena/ArenaTexts.h"
#include "arena/GuiHeroSelected.h"
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <functional>
#include <memory>
#include <vector>

class GuiPageHeroSelection : public GuiPage, public Singleton<GuiPageHeroSelection> {
public:
    /// Words-table line of the page's title.
    static constexpr int kTitleText = ArenaTexts::ChooseHero;

    using OnHeroSelectedHandler = std::function<void(const Hero*)>;

    using GuiPage::GuiPage;

    void Init() override;
    QString GetTitleText() override;
    /// Makes the entries on first use: one per hero of the roster, in content order.
    void InitHeroes();
    /// The entries, their heroes given.
    const std::vector<std::unique_ptr<GuiHeroSelected>>& GetHeroes();
    /// The heroes whose bit is in lineup `mask`, in roster order.
    std::vector<const Hero*> HeroesIn(qint64 mask);
    /// Opens the page over `_prevPage`: an entry can be picked exactly when its hero's bit is not
    /// in `_selectedFlag`; a pick runs `_handler`.
    void Select(GuiPage* _prevPage, OnHeroSelectedHandler _handler, qint64 _selectedFlag);
    using GuiPage::Select;
    /// A tap on `entry`: when its hero can be picked, back to the previous page, then the handler.
    void OnHeroSelected(GuiHeroSelected& entry);

    /// One entry per hero of the roster, made on first use.
    std::vector<std::unique_ptr<GuiHeroSelected>> mHeroes;
    /// The roster's heroes in content order, and the widgets of a new entry; set by the scene.
    std::function<std::vector<const Hero*>()> mRoster;
    std::function<std::unique_ptr<GuiHeroSelected>()> mNewEntry;

private:
    OnHeroSelectedHandler mOnHeroSelected;
    bool mHeroesMade = false;
};
