/*
 * Assembles the correction report form and ties its widgets to GuiPageFix. BuildReportForm gives
 * the scene a builder for the page; when it runs, it stacks heading, subject, hint, input and send
 * row, and stores the subject label, input and button in the page for its handlers to use. The
 * caption, field, card and send row helpers keep no state, so other forms can use them.
 */
#include "lobby/FixLayout.h"

#include "gui/SceneBuilder.h"
#include "gui/widgets/LayoutWidgets.h"
#include "lobby/ConnectionLobbyClient.h"
#include "lobby/GuiPageFix.h"
#include "lobby/LobbySession.h"
#include "lobby/LobbyTexts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
constexpr int kReportTitle = 113;
} // namespace

QLabel* NewFixCaption(SceneBuilder& scene, QWidget* parent, int textId) {
    auto* caption = NewLabel(parent, "FixCaption");
    scene.Localised(caption, textId);
    return caption;
}

QLineEdit* NewFixField(QWidget* parent, int width) {
    auto* field = new QLineEdit(parent);
    field->setObjectName("FixField");
    field->setFixedWidth(width);
    return field;
}

QWidget* NewFixCard(QWidget* parent) {
    auto* card = new QWidget(parent);
    card->setObjectName("Stage");
    return card;
}

QPushButton* NewFixSendRow(SceneBuilder& scene, QWidget* parent, QVBoxLayout* column) {
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    auto* send = NewButton(parent, "DialogOk");
    scene.Localised(send, LobbyTexts::Send);
    row->addWidget(send);
    column->addLayout(row);
    return send;
}

namespace {
GuiPage* BuildReportPage(SceneBuilder& scene, LobbySession& lobby) {
    auto* object = scene.NewPage("FixPage");
    auto* page = scene.AddPage(std::make_unique<GuiPageFix>(object, EnumPage::None));
    // Looks the connection up at each send instead of keeping a pointer, because lobby attempts
    // can be dropped and replaced while the page lives.
    page->mConnection = [&lobby] { return lobby.Connection(); };
    auto* column = new QVBoxLayout(object);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(scene.Localised(NewLabel(object, "PageHeading"), kReportTitle));

    auto* card = NewFixCard(object);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(18, 14, 18, 14);
    cardColumn->setSpacing(10);
    auto* subjectRow = new QHBoxLayout();
    subjectRow->setSpacing(10);
    // Top alignment keeps the caption beside the first line when a long subject wraps.
    subjectRow->addWidget(NewFixCaption(scene, card, LobbyTexts::FixSubject), 0, Qt::AlignTop);
    page->mFixInfo = NewLabel(card, "FixSubject", true);
    subjectRow->addWidget(page->mFixInfo, 1);
    cardColumn->addLayout(subjectRow);
    cardColumn->addWidget(scene.Localised(NewLabel(card, "EmptyHint", true), LobbyTexts::FixHint));
    auto* input = new QPlainTextEdit(card);
    input->setObjectName("FixInput");
    input->setMinimumHeight(180);
    cardColumn->addWidget(input, 1);
    page->mInput = input;
    QObject::connect(input, &QPlainTextEdit::textChanged, input,
                     [page] { page->KeepWithinLimit(); });
    QPushButton* send = NewFixSendRow(scene, card, cardColumn);
    Clicked(send, [page] { page->OnFix(); });
    page->mSendButton = send;
    column->addWidget(card, 1);
    return page;
}
} // namespace

void BuildReportForm(SceneBuilder& scene, LobbySession& lobby) {
    // Set at once, not in the builder: a reply can also answer a research correction sent before
    // this form exists, and the static handler needs no page.
    ConnectionLobbyClient::sOnFixKept = &GuiPageFix::OnFixReply;
    // The builder holds references to both, so scene and lobby must still exist when it runs.
    scene.Later<GuiPageFix>([&scene, &lobby] { return BuildReportPage(scene, lobby); });
}
