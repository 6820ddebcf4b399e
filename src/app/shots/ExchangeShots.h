#pragma once
// The review shots of the pages ExchangeLayout.h builds.
#include "app/shots/ShotList.h"

/// The exchange's review shots: the buyer list filled from the shots' server, the offer page and
/// its troops page.
void AddExchangeShots(ShotList& shots);
