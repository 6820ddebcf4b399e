#include "localisation/LocalizedText.h"

#include "engine/Widgets.h"
#include "localisation/LocalizeManager.h"

#include <algorithm>

LocalizedText::LocalizedText(QWidget* widget, int textId) : mWidget(widget), mTextId(textId) {
    sAll.push_back(this);
    SetStartOnly();
    engine::FrameLoop::Instance().Add(this);
}

LocalizedText::~LocalizedText() {
    std::erase(sAll, this);
}

void LocalizedText::OnChangeLanguage() {
    if (mWidget) {
        LocalizeManager::FixArabic(mWidget, mTextId);
    }
}

bool LocalizedText::IsActive() const {
    return mWidget && engine::IsShownInScene(mWidget);
}
