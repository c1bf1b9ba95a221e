#pragma once

#include <cstdint>
#include <functional>

// What the game flow asks of the screens, which sit above it. The base shows nothing and runs a
// fade's callback at once, so the flow plays on its own.
class ScreenHooks {
public:
    enum class Screen : std::int32_t {
        None,
        MainMenu,
        Options,
        GraphicsSettings,
        CloudSaves,
        TutorialList,
        Compendium,
        Quests,
        GameModeSelection,
        CampaignSelection,
        CampaignDetails,
        GuildSelection,
        Gauntlet,
        EndlessLanes,
        DailyModeDetails,
        Leaderboard,
        InGame,
    };

    virtual ~ScreenHooks() = default;
    virtual void OnCreated() {}
    virtual void Show(Screen /*a_Screen*/) {}
    // False when a fade already runs: the callback is dropped then.
    virtual bool Fade(std::function<void()> a_Callback) {
        a_Callback();
        return true;
    }
    virtual void SetScreenBlack(bool /*a_Black*/) {}
    virtual void FadeInFromBlack() {}
};
