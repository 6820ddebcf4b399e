/*
 * Offers the quality to each hero as Fill::Automatic, which locked ones ignore.
 */
#include "planner/heroes/model/HeroesModel.h"

void HeroesModel::SetGlobalQuality(int quality) {
    for (Hero* hero : mEntries) {
        hero->OnQualityChanged(quality, Fill::Automatic);
    }
}
