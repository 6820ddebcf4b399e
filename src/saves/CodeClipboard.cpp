/*
 * Moves one planner's code to and from the clipboard. Both directions first pass SavablePlanner,
 * so a page it turns down leaves the clipboard and the planner untouched. Pasting then has CodeFor
 * pick the code out of the text and ApplyReadable take or refuse it; a failure of either ends in
 * the same message.
 */
#include "saves/CodeClipboard.h"

#include "gui/GuiPageOkCancel.h"
#include "gui/GuiPageWithFilter.h"
#include "gui/GuiToast.h"
#include "gui/PageRegistry.h"
#include "saves/PlannerCodes.h"
#include "saves/SavesTexts.h"
#include "saves/model/BundleText.h"

#include <QClipboard>
#include <QGuiApplication>

namespace CodeClipboard {

namespace {
/// The planner `page` is while its state may be saved and loaded, nullptr otherwise.
GuiPageWithFilter* SavablePlanner(const PageRegistry& registry, GuiPage* page) {
    GuiPageWithFilter* planner = registry.PlannerOf(page);
    if (!planner || planner->IsNotSaveLoad() || planner->GetSaveLoadPrefix().isEmpty()) {
        return nullptr;
    }
    return planner;
}

/// The code `text` holds for `planner`: its line when `text` is a build text, else `text`.
std::optional<QString> CodeFor(GuiPageWithFilter& planner, const QString& text) {
    // A build text is tried first, since the fallback takes any text that is not blank as a bare
    // code.
    const std::optional<BuildCodes> build = BundleText::Read(text);
    if (!build) {
        return text.trimmed().isEmpty() ? std::nullopt : std::optional(text.trimmed());
    }
    const std::optional<SavedPlanner> kind = SavedPlannerOfPrefix(planner.GetSaveLoadPrefix());
    // A build text that holds no code for this planner gives nullopt, so the user gets the message
    // and the whole text is not tried as a code.
    return kind ? CodeOf(*build, *kind) : std::nullopt;
}
} // namespace

void CopyCode(const PageRegistry& registry, GuiPage* page) {
    GuiPageWithFilter* planner = SavablePlanner(registry, page);
    if (!planner) {
        return;
    }
    QGuiApplication::clipboard()->setText(PlannerCodes::Current(*planner));
    GuiToast::Tell(SavesTexts::CodeCopied);
}

void PasteCode(const PageRegistry& registry, GuiPage* page) {
    GuiPageWithFilter* planner = SavablePlanner(registry, page);
    if (!planner) {
        return;
    }
    const std::optional<QString> code = CodeFor(*planner, QGuiApplication::clipboard()->text());
    if (!code || !PlannerCodes::ApplyReadable(*planner, *code)) {
        GuiPageOkCancel::Need()->Inform(page, SavesTexts::NoCodeToPaste);
    }
}

} // namespace CodeClipboard
