#pragma once
// The player's own counter lineups as the device keeps them, one per enemy lineup: each row shows
// the enemy's heroes and the player's, with a button that deletes the lineup after a question.
// Opened from the arena page, over it. Main thread only.
// Ownership: its raw pointers name the hero selection page that the scene owns for the whole run;
// none is owned here.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QPointer>
#include <functional>

class Hero;
class GuiPageHeroSelection;

class GuiPageOwnLineups : public GuiPage, public Singleton<GuiPageOwnLineups> {
public:
    using GuiPage::GuiPage;

    void Init() override;
    QString GetTitleText() override;
    /// Lists the stored lineups again and shows the page over `_prevPage`.
    void Select(GuiPage* _prevPage) override;
    /// Asks, then deletes the lineup stored against `enemy`.
    void OnDelete(qint64 enemy);

    /// Where the rows go, and the text shown while there are none.
    QPointer<QWidget> mRows;
    QPointer<QWidget> mNothingSaved;
    /// Makes the row of one lineup under mRows: the enemy's heroes, the player's, and the action
    /// of its delete button; set by the scene.
    std::function<QWidget*(const std::vector<const Hero*>& enemy,
                           const std::vector<const Hero*>& own, std::function<void()> onDelete)>
        mNewRow;
    GuiPageHeroSelection* mHeroSelection = nullptr;

private:
    void Fill();
};
