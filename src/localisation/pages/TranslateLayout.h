#pragma once
// The translation pages: the language and section page the frame's translate button opens, and
// the section page that walks through a section's entries.

class LobbySession;
class SceneBuilder;

void BuildTranslatePages(SceneBuilder& scene, LobbySession& lobby);
