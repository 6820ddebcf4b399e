/*
 * Puts one words-table entry into a widget's text or tooltip; construction joins the shared list
 * and the frame loop, and both the first frame and a language switch go through OnChangeLanguage.
 */
#include "localisation/LocalizedText.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"

#include <algorithm>

LocalizedText::LocalizedText(QWidget* widget, int textId, Target target)
    : mWidget(widget), mTextId(textId), mTarget(target) {
    sAll.push_back(this);
    SetStartOnly();
    engine::FrameLoop::Instance().Add(this);
}

LocalizedText::~LocalizedText() {
    std::erase(sAll, this);
}

void LocalizedText::OnChangeLanguage() {
    // The QPointer reads null once the widget is destroyed.
    if (!mWidget) {
        return;
    }
    if (mTarget == Target::ToolTip) {
        mWidget->setToolTip(LocalizeManager::GetText(mTextId));
    } else {
        LocalizeManager::FixArabic(mWidget, mTextId);
    }
}

bool LocalizedText::IsActive() const {
    return mWidget && engine::IsShownInScene(mWidget);
}
