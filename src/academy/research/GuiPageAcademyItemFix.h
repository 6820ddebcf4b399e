#pragma once
// The research correction form: a player who finds a research level's data wrong types the
// right values over the app's own record of the node's next level (costs, might, time, academy
// level, bonus value and the research it needs, each chosen among every node of the academy) and
// sends them to the lobby server. The entries are checked first (one message for any refusal); an
// unchanged record sends nothing. The app's own data is not changed. Without a connection nothing
// is sent and the form stays with what was typed. Opened from a node's detail page, over it.
// Ownership: `mItem` is the node shown, an entry of the academy page's model; not owned here.
#include "academy/research/AcademyState.h"
#include "academy/research/model/AcademyItem.h"
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

class ConnectionLobbyClient;

class GuiPageAcademyItemFix : public GuiPage, public Singleton<GuiPageAcademyItemFix> {
public:
    /// Highest academy level, research time parts and counts a correction may hold.
    static constexpr int kMaxAcademyLevel = 25;
    static constexpr int kMaxCount = 999999999;
    static constexpr int kMaxDays = 9999;
    static constexpr double kMaxValue = 1000000000.0;

    using GuiPage::GuiPage;

    void Init() override;
    /// The totals panel goes with the form.
    void Unselect(bool _isRealUnselect) override;
    using GuiPage::Select;
    /// Opens the form on `item`'s next level over `prevPage`; nothing happens for a node at its
    /// top level (it has no next level to correct).
    void Select(AcademyItem* item, GuiPage* prevPage);
    /// The prerequisite count field: read leniently (unreadable or negative is 0, above the slot
    /// count is the slot count, and the field shows what was taken); that many slots show.
    void OnDependenceCountChanged();
    /// The send button: entries refused, unchanged, not sent for want of a connection, or sent.
    void OnSubmit();

    // Scene objects, set by the scene.
    QPointer<QLineEdit> mFoodField;
    QPointer<QLineEdit> mStoneField;
    QPointer<QLineEdit> mWoodField;
    QPointer<QLineEdit> mOreField;
    QPointer<QLineEdit> mGoldField;
    QPointer<QLineEdit> mArchaicTomeField;
    QPointer<QLineEdit> mMightField;
    QPointer<QLineEdit> mValueField;
    QPointer<QLineEdit> mDependenceCountField;
    QPointer<QLineEdit> mAcademyLevelField;
    QPointer<QLineEdit> mAnimaField;
    QPointer<QLineEdit> mTimeDayField;
    QPointer<QLineEdit> mTimeHourField;
    QPointer<QLineEdit> mTimeMinuteField;
    QPointer<QLineEdit> mTechnolabesField;
    QPointer<QLabel> mNameText;
    QPointer<QLabel> mValuePostfix;
    QPointer<QLabel> mParamText;
    QPointer<QWidget> mSubmitButton;
    /// One per prerequisite slot, with the level field beside it; their number is the most
    /// prerequisites the form takes. The slot's row (drop-down, level) shows while it is in use.
    std::vector<QPointer<QComboBox>> mDependenceDropDown;
    std::vector<QPointer<QLineEdit>> mDependenceLevel;
    std::vector<QPointer<QWidget>> mDependenceRow;
    /// The research model and the totals panel; set by the scene.
    const AcademyState* mState = nullptr;
    /// The logged-in lobby connection, null while offline; set by the scene.
    std::function<ConnectionLobbyClient*()> mConnection;

    AcademyItem* mItem = nullptr;
    /// The app's record of the level corrected (the node's next level when the form opened).
    AcademyItemLevel mLevel;
    int mDependenceCount = 0;
    /// Every research node, in button order and each section's order: the drop-downs' options.
    std::vector<AcademyItem*> mAllItems;
    bool mIsInit = false;

private:
    /// The record the fields give, or nothing when an entry is refused.
    std::optional<AcademyItemLevel> ReadEntries() const;
    /// Collects every node and gives every drop-down the same options.
    void InitPrivate();
    /// The options' names in the loaded language.
    void ShowOptionNames();
    void ShowSlots() const;
    void ShowBonus();
    /// Sends the correction; false when it did not go out.
    bool Send(const AcademyItemLevel& level) const;

    int mOptionsLanguage = -1;
};
