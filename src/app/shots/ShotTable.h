#pragma once
// The review shots' table: each subsystem's rows, in page order, after the frame's own.
#include "app/shots/ShotList.h"

#include <span>

using AddShots = void (*)(ShotList& shots);

std::span<const AddShots> ShotTable();
