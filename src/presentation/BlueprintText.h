#pragma once

#include "core/flow/LayerGuard.h"

#include <string>

class Blueprint;
class BlueprintReward;

// A blueprint in the player's words, for the HUD and the announcement of its completion.
namespace BlueprintText {

// What completing it pays: "<sprite=1>6", "Supply Cache", "Quarry becomes Stone Thrower".
std::string DescribeReward(const BlueprintReward& a_Reward);
// The tiles its pattern asks for: "Bowman Post x2, War Drum".
std::string DescribeNeeds(const Blueprint& a_Blueprint);

}  // namespace BlueprintText
