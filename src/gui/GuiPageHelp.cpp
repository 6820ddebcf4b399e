#include "gui/GuiPageHelp.h"

#include "localisation/LocalizeManager.h"
#include "shell/Korvana.h"

QString GuiPageHelpWardrobe::GetTitleText() {
    if (mUserId) {
        mUserId->setText(QString::number(Korvana::sUserInfo.mUserId));
    }
    return LocalizeManager::GetText(9);
}
