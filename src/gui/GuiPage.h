#pragma once
// Base of every page. A page is one scene object (a widget the scene owns) shown one at a time by
// the page host; it remembers the page it was opened over, and tells the host through its virtual
// operations what the frame should show for it. Pages are singletons reached through their class's
// Instance, or Need() for a page the scene builds on its first use. Main thread only.
// Ownership: its raw pointers name other pages that the scene owns for the whole run; none is owned
// here.
#include "engine/FrameLoop.h"
#include "gui/EnumPage.h"
#include "gui/GuiPageHost.h"
#include "gui/LazyPage.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class GuiPage : public engine::Behaviour {
public:
    /// The page host every page reports to; set by the host's Init.
    static inline GuiPageHost* sHost = nullptr;

    /// `object` is the page's scene object (owned by the scene); the page is registered with the
    /// frame loop and its per-frame step runs while `object` is shown.
    GuiPage(QWidget* object, EnumPage type);

    /// Hides the help page (if any) and the page itself. Called once for every page at start-up.
    virtual void Init();
    /// Parses and applies a build code (planners).
    virtual void CodeApply(const QString& _codeStr);
    virtual QString GetTitleText();
    /// Save-slot key prefix of a planner; empty when the page has no save slots.
    virtual QString GetSaveLoadPrefix();
    /// True while the page's state cannot be saved and loaded (hides the save/load panel).
    virtual bool IsNotSaveLoad();
    virtual bool HasTitle();
    virtual bool HasHelp();
    virtual bool CanClose();
    virtual bool HasFixButton();
    virtual bool HasFilter();
    virtual bool IsFilterInteractive();
    virtual bool IsFilterShowOnStart();
    /// True for a page that shows a planner's candidates without being the planner (the detail
    /// pages): the totals panel shows beside it, with the change preview of its candidate.
    virtual bool ShowsTotals() { return false; }
    /// True while the page must be answered before any other page opens (a message box): the
    /// frame's page toggles are out of reach while it shows.
    virtual bool BlocksNavigation();
    /// A line saying what a correction report from this page is about.
    virtual QString GetFixInfo();
    /// The server refused the page's request with words entry `messageId`: true when the page
    /// said why in its own words, false for the usual message.
    virtual bool ExplainRefusal(int /*messageId*/) { return false; }
    /// Leaves the page; `_isRealUnselect` also hides its scene object.
    virtual void Unselect(bool _isRealUnselect);
    /// Shows the page over `_prevPage` (which becomes its previous page and is left), or, with no
    /// previous page, keeps the old one so a chain can be walked back.
    virtual void Select(GuiPage* _prevPage);
    /// Selection from the left panel; planners tell it apart from a return.
    virtual void SelectFromGui(GuiPage* _prevPage);
    /// A page was opened from the left panel: a planner that shows an exchange offer leaves that
    /// mode, with the player's own build back in it. Nothing for other pages.
    virtual void LeaveMarket() {}
    /// True while the page is a planner showing an exchange offer in place of the player's build.
    virtual bool ShowsOffer() const { return false; }
    /// Goes back: to the previous page, or the home page when there is none.
    virtual void SelectPrevPage();
    /// Runs `leave` (which opens another page) once this page may be left: at once, or on a page
    /// with unsaved changes once the player confirms in the confirmation dialog; never when they
    /// cancel, and the page then stays.
    virtual void Leave(std::function<void()> leave) { leave(); }
    /// Per-frame step: the back key goes to OnEscPressed.
    void Update() override;
    virtual void OnEscPressed();

    bool IsActive() const override;
    QWidget* Object() const { return mObject; }

    QPointer<QWidget> mObject;
    /// The page the help button opens (built when it first opens).
    LazyPage* mHelpPage = nullptr;
    EnumPage mType;
    bool mIsSelected = false;
    GuiPage* mPrevPage = nullptr;
    QString mCodeString;
};
