#pragma once

#include <memory>

class Slot;
class Tile;

// Templates are plain data naming their family; a clone in a run is made as that family's
// class, so the family's hooks run. A family without behaviour of its own is a plain tile.
std::unique_ptr<Tile> MakeTileOfClass(const Tile& a_Template);
std::unique_ptr<Slot> MakeSlotOfType(const Slot& a_Template);
