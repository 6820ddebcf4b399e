#pragma once
// The report form the frame's correction button opens over any page that offers it, and the parts
// of a correction form that the research correction form shares with it.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

class LobbySession;
class SceneBuilder;

/// Builds the report form into `scene`; it sends through `lobby`.
void BuildReportForm(SceneBuilder& scene, LobbySession& lobby);

/// A field's caption, words entry `textId`.
QLabel* NewFixCaption(SceneBuilder& scene, QWidget* parent, int textId);
/// A form's one-line field, `width` wide.
QLineEdit* NewFixField(QWidget* parent, int width);
/// The card a form's fields stand on.
QWidget* NewFixCard(QWidget* parent);
/// The send button at the end of a row of `column`.
QPushButton* NewFixSendRow(SceneBuilder& scene, QWidget* parent, QVBoxLayout* column);
