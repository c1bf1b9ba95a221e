#pragma once

#include <cstddef>

// For measuring: keeps a crowd of enemies walking the run's lanes, one more a frame until there
// are a_Size, so frame times are taken with a full wave on screen. The run is made invincible
// meanwhile, so the crowd cannot end it.
void KeepCrowd(std::size_t a_Size);
