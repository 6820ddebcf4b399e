/*
 * Lists the subsystems in one constant table that pairs a page builder with a function adding
 * review shots. Row order matters: shots are appended in this order and each starts from the state
 * the previous one left, so moving a row changes what later shots show. Either pointer of a row
 * may be null and has to be tested before the call.
 */
#include "app/Subsystems.h"

#include "app/AcademyLayout.h"
#include "app/ArenaLayout.h"
#include "app/CalculatorsLayout.h"
#include "app/DialogLayout.h"
#include "app/ExchangeLayout.h"
#include "app/ExchangeSellerLayout.h"
#include "app/FamiliarsLayout.h"
#include "app/FixLayout.h"
#include "app/HeroesLayout.h"
#include "app/SavesLayout.h"
#include "app/TalentsLayout.h"
#include "app/TranslateLayout.h"
#include "app/WardrobeLayout.h"

std::span<const Subsystem> Subsystems() {
    // Static storage keeps the returned span valid after the function ends.
    static constexpr Subsystem kSubsystems[] = {
        {BuildWardrobePages, AddWardrobeShots},
        {BuildHeroesPages, AddHeroesShots},
        {BuildFamiliarsPages, AddFamiliarsShots},
        {BuildTalentsPages, AddTalentsShots},
        {BuildAcademyPages, AddAcademyShots},
        {BuildCalculatorsPages, AddCalculatorsShots},
        {BuildExchangePages, AddExchangeShots},
        // The seller's pages are built with the buyer's, beside which they answer.
        {nullptr, AddExchangeSellerShots},
        {BuildSavesPages, AddSavesShots},
        {BuildArenaPages, AddArenaShots},
        {BuildFixPages, AddFixShots},
        // Opened over the pages above, from the frame's translate button.
        {BuildTranslatePages, AddTranslateShots},
        {BuildDialogPages, nullptr},
    };
    return kSubsystems;
}
