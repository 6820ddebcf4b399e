#pragma once
// The detail page of one talent: its picture, name and levels, what it gives at its level, and
// either the unlock button (while the talent above it holds too little) or the level slider,
// which springs back to the highest level the points allow. Opened over the talents page.
// Ownership: `mTrees` is the talents page's model, `mTalent` the talent shown in it and
// `mTreesPage` the page the scene owns; none is owned here.
#include "academy/GuiTreeNode.h"
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <vector>

class Talent;
class TalentTrees;

class GuiPageTalentInfo : public GuiPage, public Singleton<GuiPageTalentInfo> {
public:
    using GuiPage::GuiPage;

    /// Follows the changes of its trees.
    void Init() override;
    bool HasFixButton() override { return true; }
    bool ShowsTotals() override { return true; }
    /// The talents page's title, ". " and the talent's name.
    QString GetFixInfo() override;
    /// "Details: " and the talent's name.
    QString GetTitleText() override;

    using GuiPage::Select;
    /// Shows `talent` over the page of its trees.
    void Select(Talent* talent);
    /// The slider moved.
    void OnTalentLevelChanged();
    /// The slider is dragged to `level`: the totals show what taking it would change.
    void PreviewLevel(int level);
    /// The unlock button: raises the talents above to what this one needs, when the points allow.
    void OnUnlock();
    /// The trees changed (by this page or any other way): shows the talent as it now is.
    void OnTreesChanged();
    /// The texts follow the language.
    void Update() override;

    // Scene objects, set by the scene.
    QPointer<QLabel> mHeading;
    GuiTreeNode mCard;
    QPointer<QWidget> mUnlockButton;
    QPointer<QLabel> mNeeds;
    QPointer<QLabel> mParam;
    QPointer<QLabel> mValue;
    /// One chip per level (as many as the longest talent has): its number and the value it
    /// gives; the talent's own levels show, the one it holds is marked.
    std::vector<QPointer<QLabel>> mLevelValues;
    QPointer<QWidget> mSliderRoot;
    QPointer<QSlider> mSlider;
    /// The trees the talent belongs to and the page that shows them; set by the scene.
    TalentTrees* mTrees = nullptr;
    GuiPage* mTreesPage = nullptr;

    Talent* mTalent = nullptr;
    int mTextsLanguage = -1;
    bool mFollowing = false;

private:
    void Show();
    void ShowTexts();
    /// Sets the slider without the change counting as the user's.
    void SetupSlider(int value);
};
