/*
 * Hands the scene a builder for the confirmation dialog: a card centred on its page by stretches,
 * with the message above a row of two buttons. The builder makes the widgets, gives them to the
 * page object and sends the button clicks to that object's Ok and Cancel.
 */
#include "app/DialogLayout.h"

#include "gui/GuiPageOkCancel.h"
#include "gui/SceneBuilder.h"
#include "gui/ScreenMetrics.h"
#include "gui/widgets/LayoutWidgets.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
GuiPage* BuildDialog(SceneBuilder& scene) {
    auto* object = scene.NewPage("DialogPage", PagePlacement::AtOnce);
    auto* center = new QVBoxLayout(object);
    center->addStretch(1);
    auto* card = new QWidget(object);
    card->setObjectName("DialogCard");
    // One fixed width gives the message a single width to wrap at, the card's less 28 on each
    // side, and the height follows from it.
    card->setFixedWidth(ScreenMetrics::Current().mDialogWidth);
    // As high as its message wraps to: a long message takes a third line, not the buttons' room
    // (a layout gives a widget its height for its width only when the widget asks for it).
    QSizePolicy policy = card->sizePolicy();
    policy.setHeightForWidth(true);
    card->setSizePolicy(policy);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(28, 22, 28, 22);
    cardColumn->setSpacing(18);
    auto* message = NewLabel(card, "DialogMessage", true);
    message->setAlignment(Qt::AlignCenter);
    message->setMinimumHeight(64);
    cardColumn->addWidget(message);
    auto* buttonRow = new QHBoxLayout();
    buttonRow->setSpacing(14);
    auto* ok = NewButton(card, "DialogOk");
    auto* cancel = NewButton(card, "DialogCancel");
    buttonRow->addStretch(1);
    buttonRow->addWidget(ok);
    buttonRow->addWidget(cancel);
    buttonRow->addStretch(1);
    cardColumn->addLayout(buttonRow);
    auto* middle = new QHBoxLayout();
    middle->addStretch(1);
    middle->addWidget(card);
    middle->addStretch(1);
    center->addLayout(middle);
    center->addStretch(1);

    // Added before the clicks are connected, as both handlers keep this raw pointer; the page must
    // live as long as its buttons can be clicked.
    auto* dialog = scene.AddPage(std::make_unique<GuiPageOkCancel>(object, EnumPage::None));
    dialog->mMessage = message;
    dialog->mOkButton = ok;
    dialog->mOkText = ok;
    dialog->mCancelButton = cancel;
    dialog->mCancelText = cancel;
    Clicked(ok, [dialog] { dialog->Ok(); });
    Clicked(cancel, [dialog] { dialog->Cancel(); });
    return dialog;
}
} // namespace

void BuildDialogPages(SceneBuilder& scene) {
    // The builder holds `scene` by reference, so the scene must outlive it.
    scene.Later<GuiPageOkCancel>([&scene] { return BuildDialog(scene); });
}
