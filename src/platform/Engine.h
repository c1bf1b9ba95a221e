#pragma once

namespace platform {

// Back to an empty engine: every object destroyed and freed, no volumes, no sequences or tweens,
// the clock at frame zero and game speed 1. For tests, and for leaving a run.
void ResetEngine();

}  // namespace platform
