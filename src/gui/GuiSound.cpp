/*
 * Keeps the handler in a function-local static, so it is constructed on first use, whichever
 * caller comes first.
 */
#include "gui/GuiSound.h"

namespace GuiSound {
namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Click() {
    if (Handler()) {
        Handler()();
    }
}

void SetClickHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

} // namespace GuiSound
