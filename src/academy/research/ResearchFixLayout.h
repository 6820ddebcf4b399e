#pragma once
// The research correction form a research node's detail page opens.
class LobbySession;
class SceneBuilder;

/// Builds the form into `scene`, after the academy pages, whose model it reads; it sends through
/// `lobby`.
void BuildResearchFixPage(SceneBuilder& scene, LobbySession& lobby);
