#pragma once
// The click every button makes. Widgets of every subsystem call Click(); the controller, which
// owns the sound player and knows whether sound is on, installs what a click does.
#include <functional>

namespace GuiSound {

/// Makes the click; nothing until a handler is installed.
void Click();
/// Installs what Click() does (an empty function makes it silent).
void SetClickHandler(std::function<void()> handler);

} // namespace GuiSound
