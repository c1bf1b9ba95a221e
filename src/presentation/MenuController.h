#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>

#include "content/Campaign.h"
#include "modifiers/Guild.h"

// The buttons of the menu screens and where each leads. A button the shown screen does not
// offer, or one that is locked, does nothing.
class MenuController {
public:
    enum class Button : std::int32_t {
        Play,
        Options,
        Tutorial,
        Compendium,
        Quests,
        Back,
        // Run-in-progress panel.
        Continue,
        Abandon,
        // Game mode selection.
        ModeCampaign,
        ModeGauntlet,
        ModeDaily,
        ModeEndless,
        // The same mode, by way of the endless lane screen: one lane or many, then the guild.
        ModeEndlessLanes,
        // Endless lane screen.
        SingleLane,
        MultiLane,
        // Daily mode details.
        Leaderboard,
        LogIn,
        DailyStats,
        // Options.
        GraphicsSettings,
        CloudSaves,
    };

    // The platform log-in the daily screen's button starts.
    using LogInFunction = void (*)();

    static void Press(Button a_Button);
    // Choices on the campaign and guild screens; locked ones are refused.
    static void SelectCampaign(Campaign::Type a_Campaign);
    static void SelectGuild(Guild::Type a_Guild);
    static void SetLogIn(LogInFunction a_LogIn);
};
