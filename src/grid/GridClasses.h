#pragma once

#include <memory>

class BlueprintReward;
class Pickup;
class Slot;
class Tile;

// Templates are plain data naming their family; a clone in a run is made as that family's
// class, so the family's hooks run. A family without behaviour of its own is a plain tile.
std::unique_ptr<Tile> MakeTileOfClass(const Tile& a_Template);
std::unique_ptr<Slot> MakeSlotOfType(const Slot& a_Template);
// A template of the plain class is copied with the class its object has.
std::unique_ptr<Pickup> MakePickupOfClass(const Pickup& a_Template);
std::unique_ptr<BlueprintReward> MakeBlueprintRewardOfClass(const BlueprintReward& a_Template);
