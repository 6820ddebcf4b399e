#pragma once
// The review shots of the pages ExchangeSellerLayout.h builds.
#include "app/shots/ShotList.h"

/// The seller side's review shots: the editor of a new offer and of a filled one, its troops,
/// resources and equipment-sets pages, a refused field and the help page.
void AddExchangeSellerShots(ShotList& shots);
