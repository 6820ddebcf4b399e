#pragma once
// The file names of the planners' pictures inside the pictures folder (":/pictures" in the app,
// assets/pictures in the source tree). The scheme is described in assets/pictures/README.md; an
// argument outside its range gives an empty name, which no picture has.
#include "planner/model/EnumFamType.h"
#include "planner/model/EnumItemSet.h"
#include "planner/model/EnumItemType.h"
#include "planner/model/EnumJewelType.h"

#include <QString>

/// How many item pictures slot kind `type` has, 0 outside 0..5. Each draws a kind of item (a
/// sword, a bow, a staff...); picture 0 is the slot's plain one, whose outline the empty slot
/// shows.
int ItemPictureCount(EnumItemType type);
/// Item picture `number` of slot kind `type`, e.g. "item_3_6.svg" (a bow).
QString ItemPictureName(EnumItemType type, int number);
/// The frame of an empty slot of kind `type` (a faint silhouette in a dashed frame).
QString EmptySlotPictureName(EnumItemType type);
/// The frame behind an item or jewel of quality 0 (white) .. 5 (orange).
QString QualityFramePictureName(int quality);
/// The frame of an empty jewel socket.
QString EmptySocketPictureName();
/// The emblem of `set`; empty for NONE, which has none.
QString SetEmblemPictureName(EnumItemSet set);
/// The picture of jewel kind `type`.
QString JewelPictureName(EnumJewelType type);
/// The portrait of the hero with id `id`; a hero the pictures do not draw has none.
QString HeroPictureName(int id);
/// The picture of the familiar with id `id`; a familiar the pictures do not draw has none.
QString FamPictureName(int id);
/// The frame behind a familiar of pact `pact`.
QString PactFramePictureName(EnumFamType pact);
/// The veil over the picture of a hero or familiar left out of the build.
QString ExcludedPictureName();
