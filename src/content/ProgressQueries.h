#pragma once

#include "content/Campaign.h"

// What the catalogue needs to know of the player's progress. The save data answers it; without
// one the player has made no progress at all.
class ProgressQueries {
public:
    virtual ~ProgressQueries() = default;

    // The best progress level any guild has reached in the campaign.
    virtual int GetBestGuildProgressForCampaign(Campaign::Type a_Type) const = 0;
    virtual bool IsCampaignUnlocked(Campaign::Type a_Type) const = 0;
    virtual bool IsCampaignCompleted(Campaign::Type a_Type) const = 0;
};

// A player who has just installed the game.
class NoProgress : public ProgressQueries {
public:
    int GetBestGuildProgressForCampaign(Campaign::Type) const override { return 0; }
    bool IsCampaignUnlocked(Campaign::Type) const override { return false; }
    bool IsCampaignCompleted(Campaign::Type) const override { return false; }
};
