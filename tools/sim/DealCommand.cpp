/*
 * Adds the "deal" subcommand, which deals a run's three decks from a content folder and prints
 * them without playing. Parsing fills a DealOptions; RunDeal turns its names into a mode, guild
 * and campaign, sets them on the ContentManager singleton, seeds the generator, deals and prints.
 * The lookups and deals work on state that earlier steps leave in that singleton, so their order
 * matters. What RunDeal's helpers turn down goes through Refuse, which writes to stderr and ends
 * the command with an exit code.
 */
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "Commands.h"
#include "NumberRange.h"
#include "RunSetup.h"
#include "content/ContentCatalogue.h"
#include "content/ContentEnums.h"
#include "content/ContentManager.h"
#include "content/ProgressQueries.h"
#include "generation/GenerationManager.h"
#include "platform/DataFolder.h"

namespace {

// Exit code: the content cannot be dealt from (an unknown name is kUnknownNameExitCode).
constexpr int kContentExitCode = 1;

struct DealOptions {
    int m_Seed = 0;
    std::string m_Mode;
    std::string m_Guild;
    std::string m_Campaign;
    std::string m_Data = SHOREGUARD_DATA_DIR;
    // Empty is not the same as 0: empty hands the run a null progress pointer, while 0 hands it a
    // UniformProgress at level 0.
    std::optional<int> m_Progress;
};

// A player whose guilds have all reached the same wave in every campaign.
class UniformProgress : public ProgressQueries {
public:
    // Keeps a reference to the content, which must outlive this object.
    UniformProgress(int a_Level, const ContentManager& a_Content)
        : m_Level(a_Level), m_Content(a_Content) {}

    int GetBestGuildProgressForCampaign(Campaign::Type) const override { return m_Level; }
    bool IsCampaignUnlocked(Campaign::Type) const override { return m_Level > 0; }
    // The level is measured against the campaign's own length: with 20 waves, level 19 is not
    // completed and level 20 is. The type must belong to a campaign the content has, since the
    // looked-up pointer is used unchecked.
    bool IsCampaignCompleted(Campaign::Type a_Type) const override {
        return m_Level >= m_Content.GetCampaignByType(a_Type)->m_NumWaves;
    }

private:
    int m_Level;
    const ContentManager& m_Content;
};

// Throws instead of returning, which is why FindCampaign can end on this call without a return
// value and FindGuild can use its pointer afterwards.
[[noreturn]] void Refuse(const std::string& a_Message, int a_ExitCode) {
    std::cerr << "sim deal: " << a_Message << '\n';
    throw CLI::RuntimeError(a_ExitCode);
}

// Quotes each name and puts the separator before all but the first, giving "A", "B" for two
// templates and an empty string for none.
template <class T>
std::string ListNames(const std::vector<const T*>& a_Templates) {
    std::string names;
    for (const T* item : a_Templates) {
        names += (names.empty() ? "\"" : ", \"") + item->GetName() + "\"";
    }
    return names;
}

DescriptionGameMode::Type ParseMode(const std::string& a_Name) {
    const std::optional<DescriptionGameMode::Type> mode =
        ParseEnumName<DescriptionGameMode::Type>(a_Name);
    // A run is never started as EndlessSingleLane: that only labels a description.
    if (!mode || *mode == DescriptionGameMode::Type::EndlessSingleLane) {
        Refuse("unknown game mode \"" + a_Name +
                   "\": expected one of Campaign, Gauntlet, Daily, Endless",
               kUnknownNameExitCode);
    }
    return *mode;
}

// By template name, or by the type the game tells them apart by.
const Guild* FindGuild(const ContentManager& a_Content, const std::string& a_Name) {
    const Guild* guild = FindGuildTemplate(a_Content, a_Name);
    if (!guild) {
        Refuse("unknown guild \"" + a_Name + "\": the content has " +
                   ListNames(a_Content.m_GuildTemplates),
               kUnknownNameExitCode);
    }
    return guild;
}

// Accepts the template name or the name of its type; the first campaign in catalogue order that
// matches either one wins.
const Campaign* FindCampaign(const ContentCatalogue& a_Catalogue, const std::string& a_Name) {
    const std::vector<const Campaign*> campaigns = a_Catalogue.m_Campaigns.GetList();
    for (const Campaign* campaign : campaigns) {
        if (campaign->GetName() == a_Name || GetEnumName(campaign->m_Type) == a_Name) {
            return campaign;
        }
    }
    Refuse("unknown campaign \"" + a_Name + "\": the content has " + ListNames(campaigns),
           kUnknownNameExitCode);
}

// The description of the mode, whose excluded rewards the run leaves out; null when none is given.
const DescriptionGameMode* FindModeDescription(const ContentCatalogue& a_Catalogue,
                                               DescriptionGameMode::Type a_Mode) {
    // The first description of the mode wins should several share it.
    for (const DescriptionGameMode* description : a_Catalogue.m_GameModes.GetList()) {
        if (description->m_Type == a_Mode) {
            return description;
        }
    }
    return nullptr;
}

// Prints every load error before refusing, so one run shows all that has to be mended. A catalogue
// is returned only when the error list stayed empty.
std::shared_ptr<const ContentCatalogue> LoadCatalogue(const std::string& a_DataFolder) {
    const std::string folder = platform::DataFolder::Join(a_DataFolder, "content");
    auto catalogue = std::make_shared<ContentCatalogue>();
    ContentErrors errors;
    catalogue->Load(folder, errors);
    for (const ContentError& error : errors) {
        std::cerr << error.ToString() << '\n';
    }
    if (!errors.empty()) {
        Refuse("the content in " + folder + " has errors; nothing is dealt", kContentExitCode);
    }
    return catalogue;
}

// Reads the guild and the current campaign through pointers without checking them, so RunDeal must
// have set both before it calls this.
void PrintDeal(const DealOptions& a_Options, const ContentManager& a_Content) {
    std::printf("seed %d, mode %s, guild %s, campaign %s\n", a_Options.m_Seed,
                a_Options.m_Mode.c_str(), a_Content.m_RunContext.m_Guild->GetName().c_str(),
                a_Content.m_CurrentCampaign->GetName().c_str());
    std::printf("tile deck: %zu\n", a_Content.m_DeckTileGroups.size());
    int index = 0;
    for (const TileGroup* group : a_Content.m_DeckTileGroups) {
        std::printf("%4d %-6s %-9s %s\n", ++index, GetEnumName(group->m_Category).data(),
                    GetEnumName(group->m_Rarity).data(), group->GetName().c_str());
    }
    const auto& rewards = a_Content.m_RewardsDeck;
    std::printf("reward deck: %zu in triples\n", rewards.size());
    // Steps through the flat deck three at a time, numbering the rows from 1: index 3 starts row
    // 2. The inner bound also covers a last row that is not full, so 7 rewards would give rows of
    // 3, 3 and 1.
    for (std::size_t i = 0; i < rewards.size(); i += 3) {
        std::printf("%4zu", i / 3 + 1);
        for (std::size_t j = i; j < i + 3 && j < rewards.size(); ++j) {
            std::printf("%s%s", j == i ? " " : " | ", rewards[j]->GetName().c_str());
        }
        std::printf("\n");
    }
    std::printf("relic stack: %zu\n", a_Content.m_RelicStack.size());
    index = 0;
    for (const Reward* relic : a_Content.m_RelicStack) {
        std::printf("%4d %s\n", ++index, relic->GetName().c_str());
    }
}

// The mode is parsed first because it needs no content: a wrong one is refused before any file is
// read. Everything the deals depend on is set on the singleton before LoadContent.
void RunDeal(const DealOptions& a_Options) {
    const DescriptionGameMode::Type mode = ParseMode(a_Options.m_Mode);
    const std::shared_ptr<const ContentCatalogue> catalogue = LoadCatalogue(a_Options.m_Data);
    ContentManager& content = ContentManager::Instance();
    // Has to come before FindGuild, which searches the manager and not the catalogue.
    content.SetCatalogue(catalogue);
    const Guild* guild = FindGuild(content, a_Options.m_Guild);
    const Campaign* campaign = FindCampaign(*catalogue, a_Options.m_Campaign);

    // Declared at function level because the run context holds only a plain pointer to it, which
    // has to stay valid through all three deals.
    const std::optional<UniformProgress> progress =
        a_Options.m_Progress
            ? std::optional<UniformProgress>(std::in_place, *a_Options.m_Progress, content)
            : std::nullopt;
    content.m_RunContext.m_GameMode = mode;
    content.m_RunContext.m_ActiveGameMode = FindModeDescription(*catalogue, mode);
    content.m_RunContext.m_Guild = guild;
    content.m_RunContext.m_Progress = progress ? &*progress : nullptr;
    content.SetActiveCampaign(campaign->m_Type);
    // As a run starts: the seed first, then the content and the three deals.
    GenerationManager::Instance().SetSeed(a_Options.m_Seed);
    // Only a DealError becomes a refusal with exit code 1; other exceptions pass through to the
    // caller.
    try {
        content.LoadContent();
        content.FillTileGroupDeck(a_Options.m_Seed);
        content.FillRewardDeck(a_Options.m_Seed);
        content.FillRelicStack(a_Options.m_Seed);
    } catch (const ContentManager::DealError& a_Error) {
        Refuse(std::string("the content cannot be dealt: ") + a_Error.what(), kContentExitCode);
    }
    PrintDeal(a_Options, content);
}

}  // namespace

void AddDealCommand(CLI::App& a_App) {
    CLI::App* command = a_App.add_subcommand(
        "deal", "Deal a run's tile deck, reward deck and relic stack from the content in data/.");
    command->footer(
        "Output: a header line; \"tile deck: 600\" and one line per card \"<n> <category> "
        "<rarity> <name>\"; \"reward deck: 300 in triples\" and one line per triple \"<n> <a> | "
        "<b> | <c>\"; \"relic stack: <count>\" and one line per relic \"<n> <name>\". The same "
        "arguments always print the same bytes. Exit 1 when the content cannot be dealt from, 2 "
        "for a mode, guild or campaign the content does not have.");
    // Parsing writes into these options and the callback reads them later, so both share ownership
    // of one object.
    auto options = std::make_shared<DealOptions>();
    CheckRange(*command->add_option("--seed", options->m_Seed, "The run seed")->required(),
               kSeedRange);
    command->add_option("--mode", options->m_Mode, "Campaign, Gauntlet, Daily or Endless")
        ->required();
    command->add_option("--guild", options->m_Guild, "A guild, by name or type, e.g. Founders")
        ->required();
    command
        ->add_option("--campaign", options->m_Campaign,
                     "A campaign, by name or type, e.g. Archery (the base game included)")
        ->required();
    command->add_option("--data", options->m_Data, "The data folder")->capture_default_str();
    // The option writes to an optional, which stays empty when it is left out; RunDeal takes that
    // as a new player.
    CheckRange(*command->add_option("--progress", options->m_Progress,
                                    "Every campaign as reached up to this wave by some guild "
                                    "(default: a new player without any progress)"),
               {0, kMaxWave});
    command->callback([options]() { RunDeal(*options); });
}
