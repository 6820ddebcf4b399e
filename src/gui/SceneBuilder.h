#pragma once
// What a subsystem's layout needs of the scene to build its pages: a place in the page area,
// registration (pages, planners, the home page, left-panel toggles), pages left to their first
// use, texts that follow the language, and objects kept alive with the scene. The scene implements
// it; layouts know nothing else of it.
#include "gui/GuiPage.h"
#include "gui/LazyPage.h"

#include <QWidget>
#include <functional>
#include <memory>

class PageRegistry;

/// When a page object goes into the page area. Until then it stands outside the window, hidden,
/// so building it costs no layout, styling or painting of the window.
enum class PagePlacement {
    /// When the page first shows.
    OnFirstShow,
    /// At once: the page lays its texts out for the window before it shows (the message box
    /// wraps its message to the width it will be drawn at).
    AtOnce,
};

class SceneBuilder {
public:
    virtual ~SceneBuilder() = default;

    /// A new page object (every page takes the same place in the page area; one is shown).
    virtual QWidget* NewPage(const char* objectName,
                             PagePlacement placement = PagePlacement::OnFirstShow) = 0;
    /// The window every page shows in, and its page area: for panels that stand over a page
    /// beside it rather than inside it.
    virtual QWidget* Window() = 0;
    virtual QWidget* PageArea() = 0;
    /// Adds `page` to the registry's page list (the order pages are initialised in).
    template <class Page> Page* AddPage(std::unique_ptr<Page> page) {
        Page* raw = page.get();
        RegisterPage(std::move(page));
        return raw;
    }
    virtual PageRegistry& Registry() = 0;
    /// Makes `widget` show words entry `textId`, following language changes.
    virtual QWidget* Localised(QWidget* widget, int textId) = 0;
    /// Gives `widget` words entry `textId` as its tooltip, following language changes.
    virtual QWidget* LocalisedToolTip(QWidget* widget, int textId) = 0;
    /// Adds a toggle for `page` to the left panel.
    virtual void AddPageButton(int textId, LazyPage* page) = 0;
    void AddPageButton(int textId, GuiPage* page) { AddPageButton(textId, Built(page)); }
    /// A page that `build` makes (with the pages it makes beside it) the first time it is needed
    /// rather than at start: when its toggle opens it, or when code asks one of `Pages` for its
    /// instance (`Pages::Need()`). Once built, its pages are initialised and their kept parts put
    /// back as the pages made at start were.
    template <class... Pages> LazyPage* Later(std::function<GuiPage*()> build) {
        LazyPage* page = NewLazyPage(std::move(build));
        (Pages::MakeOnFirstUse([page] { page->Get(); }), ...);
        // A later scene (tests, tools) must not reach this one's pages through the classes.
        KeepAlive(std::shared_ptr<void>(nullptr, [](void*) { (Pages::MakeOnFirstUse({}), ...); }));
        return page;
    }
    /// `page`, made already, held as the pages left to their first use are.
    virtual LazyPage* Built(GuiPage* page) = 0;
    /// Keeps `object` alive as long as the scene.
    template <class T> T* Keep(std::unique_ptr<T> object) {
        T* raw = object.get();
        KeepAlive(std::shared_ptr<T>(std::move(object)));
        return raw;
    }

protected:
    virtual void RegisterPage(std::unique_ptr<GuiPage> page) = 0;
    virtual LazyPage* NewLazyPage(std::function<GuiPage*()> build) = 0;
    virtual void KeepAlive(std::shared_ptr<void> object) = 0;
};
