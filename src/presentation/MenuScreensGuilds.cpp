/*
 * Works out the guild selection for the chosen mode. IsGuildOffered is the rule the rest builds
 * on: GetGuildButtons lists the guilds that pass it, and IsGuildPlayButtonShown applies it to the
 * saved selection. Being offered and being unlocked are separate, so a locked guild can appear
 * with a label saying what opens it. Mode and lanes come from GameFlowManager, progress and
 * selection from InventoryManager; OnGuildSelectionOpened is the one function here that writes to
 * the save.
 */
#include <algorithm>

#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/flow/GameFlowManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Localisation.h"
#include "presentation/MenuScreens.h"
#include "presentation/RichText.h"

// The guild selection: which guilds are offered, what each button shows, and the rules that
// keep the selection playable.

namespace {

using Mode = DescriptionGameMode::Type;

// The modes that accept only a guild which has completed some campaign.
bool NeedsCompletedCampaign(Mode a_Mode) {
    return a_Mode == Mode::Gauntlet || a_Mode == Mode::Endless;
}

std::string FormatProgress(const Guild& a_Guild) {
    const InventoryManager& inventory = InventoryManager::Instance();
    const GameFlowManager& flow = GameFlowManager::Instance();
    const std::string waveIcon = ResourceManager::GetResourceIconString(Resource::Wave);
    switch (flow.m_GameMode) {
        case Mode::Campaign: {
            const Campaign* campaign = ContentManager::Instance().GetActiveCampaign();
            if (!campaign) {
                return "";
            }
            const int waves = flow.GetNumWavesByGameModeAndCampaign(Mode::Campaign, campaign);
            // Progress beyond the campaign's length is cut off: 34 waves reached of 30 reads
            // "30/30".
            const int progress = std::min(
                inventory.GetCampaignProgress(a_Guild.m_GuildType, campaign->m_Type), waves);
            return waveIcon + std::to_string(progress) + "/" + std::to_string(waves);
        }
        case Mode::Gauntlet:
            return "<sprite=6> " +
                   std::to_string(inventory.GetChallengeModeLevel(a_Guild.m_GuildType));
        case Mode::Endless:
            return waveIcon + std::to_string(inventory.GetEndlessLevelReached(a_Guild.m_GuildType,
                                                                              flow.m_LaneMode));
        // Modes without a progress figure of their own, such as Daily, get an empty text.
        default:
            return "";
    }
}

// "Reach wave 30 with the Founders to unlock", naming the guild whose progress opens it.
std::string FormatLockLabel(const Guild& a_Guild) {
    const Guild* previous = InventoryManager::GetGuildBefore(a_Guild.m_GuildType);
    std::string label = platform::Localisation::Get().GetString("Campaigns", "Guild_Locked_Label");
    // The localised text carries the placeholders: with 30 waves needed, "[X]" becomes "30". "[Y]"
    // becomes the earlier guild's name, or nothing when no guild comes before this one.
    label = RichText::ReplaceAll(
        label, "[X]", std::to_string(GameFlowManager::Instance().m_NumWavesToUnlockGuilds));
    return RichText::ReplaceAll(label, "[Y]",
                                previous ? MenuScreens::GetGuildName(previous->m_GuildType) : "");
}

}  // namespace

namespace MenuScreens {

std::string GetGuildName(Guild::Type a_Guild) {
    const Guild* guild = ContentManager::Instance().GetGuildTemplateByType(a_Guild);
    // A guild without a template or without a name key still gets a key, built from its enum name.
    const std::string key = guild && !guild->m_LocalizedName.empty()
                                ? guild->m_LocalizedName
                                : "Guild_" + std::string(GetEnumName(a_Guild));
    return platform::Localisation::Get().GetString("Campaigns", key);
}

bool IsGuildOffered(Guild::Type a_Guild) {
    const Guild* guild = ContentManager::Instance().GetGuildTemplateByType(a_Guild);
    if (!guild || !guild->m_CanBeSelectedByPlayer) {
        return false;
    }
    const Mode mode = GameFlowManager::Instance().m_GameMode;
    // The lock is not tested here, so callers that need an open guild must also ask
    // IsGuildUnlocked.
    if (NeedsCompletedCampaign(mode)) {
        return InventoryManager::Instance().IsGuildCompletedForAnyCampaign(a_Guild);
    }
    // Campaign offers every guild the player can select. The modes left over, Daily among them,
    // offer none.
    return mode == Mode::Campaign;
}

std::vector<GuildButton> GetGuildButtons() {
    const InventoryManager& inventory = InventoryManager::Instance();
    std::vector<GuildButton> buttons;
    for (const Guild* guild : ContentManager::Instance().m_GuildTemplates) {
        // Templates that are null or not offered are skipped, so a button's position need not
        // match the guild's place in the catalogue.
        if (!guild || !IsGuildOffered(guild->m_GuildType)) {
            continue;
        }
        GuildButton button;
        button.m_Guild = guild->m_GuildType;
        button.m_Name = GetGuildName(guild->m_GuildType);
        button.m_Crest = guild->m_GuildCrest;
        button.m_Progress = FormatProgress(*guild);
        button.m_IsUnlocked = inventory.IsGuildUnlocked(guild->m_GuildType);
        button.m_IsSelected = inventory.m_SaveData.m_SelectedGuild == guild->m_GuildType;
        // The description's place holds the unlock condition while the guild is locked, so a front
        // end needs no second text field.
        button.m_Description = button.m_IsUnlocked ? platform::Localisation::Get().GetString(
                                                         "Campaigns", guild->m_LocalizedDescription)
                                                   : FormatLockLabel(*guild);
        buttons.push_back(std::move(button));
    }
    return buttons;
}

bool IsGuildPlayButtonShown() {
    const InventoryManager& inventory = InventoryManager::Instance();
    const Guild::Type selected = inventory.m_SaveData.m_SelectedGuild;
    // The saved selection may date from another mode, so it is checked against the current one
    // before Play is shown.
    if (!IsGuildOffered(selected) || !inventory.IsGuildUnlocked(selected)) {
        return false;
    }
    return !NeedsCompletedCampaign(GameFlowManager::Instance().m_GameMode) ||
           inventory.IsGuildCompletedForAnyCampaign(selected);
}

void OnGuildSelectionOpened() {
    InventoryManager& inventory = InventoryManager::Instance();
    const Guild::Type selected = inventory.m_SaveData.m_SelectedGuild;
    // The students are never kept as the selection on this screen. The founders are saved without
    // asking whether the mode offers them: in Endless, before they complete a campaign, the Play
    // button then stays hidden.
    if (selected == Guild::Type::Students || !inventory.IsGuildUnlocked(selected)) {
        inventory.SaveGuildSelection(Guild::Type::Founders);
    }
}

}  // namespace MenuScreens
