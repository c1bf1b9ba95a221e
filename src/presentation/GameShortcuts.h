#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>

#include "presentation/PressResult.h"

class GameViewController;

// The in-game keys a front end maps its keyboard to.
enum class ShortcutKey : std::int32_t { StartWave, Skip, Rotate, FastForward, Pause, Escape };

// A key does what its button does, through the same press, so a key never acts where the screen
// does not offer its button (no wave starts from a tutorial). Escape and pause answer over popups
// too; the others not while the island is covered, and the build phase's keys only with the
// keyboard preference on.
PressResult PressShortcut(GameViewController& a_Screen, ShortcutKey a_Key);
