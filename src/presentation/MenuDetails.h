#pragma once

#include "core/flow/LayerGuard.h"

#include <string>

// The two menu screens about one choice already made: the chosen campaign, and the gauntlet
// with the chosen guild. Rich text, as the other menu screens (MenuScreens.h).

struct CampaignDetailsScreen {
    std::string m_Name;
    std::string m_Description;
    // The best wave any guild reached, of the campaign's waves; the share as the selection's
    // progress bar shows it.
    int m_BestWave = 0;
    int m_NumWaves = 0;
    float m_Progress = 0.0f;
    // The training grounds are played by the students: their play button starts the run, with
    // no guild to choose.
    bool m_IsGuildChosen = true;
};

struct GauntletScreen {
    std::string m_GuildName;
    // Challenges the guild has beaten, of those open to it.
    int m_ChallengeLevel = 0;
    int m_NumChallengesOpen = 0;
};

namespace MenuDetails {

// Empty when no campaign is chosen.
CampaignDetailsScreen GetCampaignDetails();
GauntletScreen GetGauntlet();

}  // namespace MenuDetails
