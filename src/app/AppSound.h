#pragma once

#include "core/ScreenHooks.h"

// The window's sound: the mixer when a device opens, else silence; the ambience follows the
// screen shown.
namespace AppSound {

void Start();
// Each frame: the menus' or the island's ambience; the preferences are read once the first
// screen shows (they are loaded by then).
void Follow(ScreenHooks::Screen a_Screen);
// Before SDL quits.
void Stop();

}  // namespace AppSound
