#pragma once

#include <memory>

#include "modifiers/Challenge.h"

// A challenge template is plain data naming its class; the clone in a run is made as that class.
std::unique_ptr<Challenge> MakeChallengeOfClass(const Challenge& a_Template);
