#pragma once
// The confirmation dialog, the app's one message box: a card with the message and two buttons.
class SceneBuilder;

void BuildDialogPages(SceneBuilder& scene);
