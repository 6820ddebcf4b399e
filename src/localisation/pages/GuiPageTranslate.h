#pragma once
// The first translation page: the player picks the language to translate into (any language of
// the engine's numbering, not only those the app ships) and a text section; the section page then
// walks through that section's entries. Opened over any page that offers corrections; going back
// returns to that page.
// Ownership: its raw pointers name the section page that the scene owns for the whole run; none is
// owned here.
#include "engine/Singleton.h"
#include "gui/GuiPage.h"

#include <QComboBox>
#include <QPointer>

class GuiPageTranslateSection;

class GuiPageTranslate : public GuiPage, public Singleton<GuiPageTranslate> {
public:
    using GuiPage::GuiPage;

    /// Fills the drop-down with every language by its English name, the entry index being the
    /// language id, and sets it to the app's language.
    void Init() override;
    QString GetTitleText() override;
    /// Shows the page over `_prevPage`, or with none over the page it was opened over last; with
    /// neither, the home page is shown instead.
    void Select(GuiPage* _prevPage) override;
    /// The app's language changed: the drop-down follows it.
    void OnLanguageChanged();
    /// The language to translate into: the id of the drop-down's entry.
    int GetNativeLanguage() const;
    /// Opens the section page on section `_section` in the chosen language.
    void OnTranslate(int _section);

    QPointer<QComboBox> mLanguageDropDown;
    GuiPageTranslateSection* mSectionPage = nullptr;
};
