#pragma once

class Encounter;
class Reward;
class Tile;

// Offers the player a copy of a tile (a dig site, two relics) as a one-card encounter: a temporary
// template of a_Encounter holding a_Reward for the tile's own template, requested from the turn
// loop. A tile no template carries the name of is offered nothing.
void OfferTileCopy(const Tile& a_Tile, const Encounter* a_Encounter, const Reward* a_Reward);
