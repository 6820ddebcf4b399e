/*
 * Rewrites the user id label whenever the title is asked for, so both are refreshed together.
 */
#include "gui/GuiPageHelp.h"

#include "localisation/LocalizeManager.h"

QString GuiPageHelpWardrobe::GetTitleText() {
    if (mUserId) {
        mUserId->setText(QString::number(sUserId));
    }
    return LocalizeManager::GetText(9);
}
