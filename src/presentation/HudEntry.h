#pragma once

#include "core/flow/LayerGuard.h"

#include <string>

#include "modifiers/Guild.h"

// A relic the run wears or a challenge it carries, in the player's language, as the HUD lists it:
// the name, and the description shown on hover.
struct HudEntryView {
    std::string m_Name;
    std::string m_Description;
};

// The run's guild as the HUD shows it: crest and name, its perk on hover; no name outside a run.
struct GuildBadgeView {
    std::string m_Name;
    std::string m_Perk;
    Guild::Crest m_Crest;
};
