/*
 * Lists the subsystems' functions in the order Shots::States calls them. Since each state starts
 * from the one before, moving an entry changes what its first row, and the first row of the entry
 * after it, start from.
 */
#include "app/shots/ShotTable.h"

#include "app/shots/AcademyShots.h"
#include "app/shots/ArenaShots.h"
#include "app/shots/CalculatorsShots.h"
#include "app/shots/ComparisonShots.h"
#include "app/shots/ExchangeSellerShots.h"
#include "app/shots/ExchangeShots.h"
#include "app/shots/FamiliarsShots.h"
#include "app/shots/FixShots.h"
#include "app/shots/HeroesShots.h"
#include "app/shots/OptimiseShots.h"
#include "app/shots/SavesShots.h"
#include "app/shots/TalentsShots.h"
#include "app/shots/TranslateShots.h"
#include "app/shots/WardrobeShots.h"

std::span<const AddShots> ShotTable() {
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr AddShots kShots[] = {
        AddWardrobeShots,   AddHeroesShots,      AddFamiliarsShots, AddTalentsShots,
        AddAcademyShots,    AddCalculatorsShots, AddExchangeShots,  AddExchangeSellerShots,
        AddSavesShots,      AddArenaShots,       AddFixShots,       AddTranslateShots,
        AddComparisonShots, AddOptimiseShots,
    };
    return kShots;
}
