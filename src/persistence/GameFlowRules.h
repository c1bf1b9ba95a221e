#pragma once

#include "content/Campaign.h"

// The game flow's unlock thresholds and wave counts as the progress queries need them. The game
// flow will own these numbers; until it exists they live here.
namespace game_flow {

// A guild opens once the guild before it has reached this wave in some campaign.
inline constexpr int kNumWavesToUnlockGuilds = 30;
// A campaign opens once some guild has reached this wave in the campaign before it.
inline constexpr int kNumWavesToUnlockCampaigns = 35;

// Waves of a Campaign-mode run of a_Campaign: reaching them completes the campaign.
inline int GetNumWavesOfCampaign(const Campaign& a_Campaign) {
    return a_Campaign.m_NumWaves;
}

}  // namespace game_flow
