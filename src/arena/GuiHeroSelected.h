#pragma once
// The hero slots of the arena: one hero (or none) in a frame, with the marker over a hero that
// cannot be picked. GuiHeroColliseumEnemy is a slot of a lineup being entered (the enemy's, or
// the player's own counter), with a veil while it cannot be filled yet; GuiHeroColliseumMy a slot
// of the counter lineup shown. The widgets belong to the scene.
// Ownership: `mPage` is the arena page the scene owns; not owned here.
#include <QLabel>
#include <QPointer>
#include <QtGlobal>

class Hero;

/// What a slot of a lineup being entered tells the arena page: a tap on slot `slot` of the enemy
/// lineup or of the player's own, and the hero picked for it. The arena page implements it.
class ColliseumSlotHost {
public:
    virtual ~ColliseumSlotHost() = default;
    virtual void PreSelectEnemy(int slot) = 0;
    virtual void OnEnemySelected(int slot) = 0;
    virtual void PreSelectOther(int slot) = 0;
    virtual void OnOtherSelected(int slot) = 0;
};

class GuiHeroSelected {
public:
    virtual ~GuiHeroSelected() = default;

    /// Shows `_pattern`'s picture; the hero can be picked.
    void Init(const Hero* _pattern);
    /// Empty: no hero, the empty slot's look.
    void Reset();
    /// Whether the hero can be picked; the marker shows while it cannot.
    void SetActive(bool _isActive);
    /// The hero's name in the loaded language, on a slot that shows it.
    void RefreshName() const;

    QPointer<QWidget> mSlot;
    QPointer<QLabel> mImage;
    QPointer<QWidget> mSelected;
    /// The hero's name; only the hero selection page's entries have one.
    QPointer<QLabel> mName;
    const Hero* mHero = nullptr;
    /// The hero's bit in a lineup; 0 while empty.
    qint64 mId = 0;
    /// The hero cannot be picked: it is in the lineup already.
    bool mIsSelected = false;
};

class GuiHeroColliseumEnemy : public GuiHeroSelected {
public:
    /// The veil shows exactly when `_is`; the slot is emptied either way.
    void Disable(bool _is);
    /// Whether the slot can be filled: filled already, or the first empty one. Taps on a slot that
    /// cannot be filled yet do nothing.
    bool IsOpen() const;
    /// A tap on a slot of the enemy lineup, and the hero picked for it.
    void OnSelect();
    void OnSelected(const Hero* _hero);
    /// A tap on a slot of the player's own lineup, and the hero picked for it.
    void OnSelectOther();
    void OnSelectedOther(const Hero* _hero);

    QPointer<QWidget> mDisabled;
    ColliseumSlotHost* mPage = nullptr;
    /// The slot's place in its lineup.
    int mIndex = 0;
};

class GuiHeroColliseumMy : public GuiHeroSelected {};
