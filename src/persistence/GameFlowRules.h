#pragma once

#include "content/Campaign.h"

// The unlock thresholds and wave counts the progress queries and the game flow share; the game
// flow's own fields start from these.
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
