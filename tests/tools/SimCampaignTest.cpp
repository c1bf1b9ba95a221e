#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/FileSystem.h"
#include "platform/Json.h"
#include "tools/ContentCopy.h"
#include "tools/SimRunner.h"

namespace {

constexpr int kShortWaves = 3;
// The levels the fixture gives a campaign's items in turn: within its waves, from the start (0)
// and beyond its last wave, so the report must tell them apart.
constexpr int kSpreadLevels[] = {1, 2, 0, 3, 4};

// One item a run opened, as sim prints it: "Twin Bowmen (tile group at level 2)".
struct Unlock {
    std::string m_Name;
    std::string m_Kind;
    int m_Level = 0;

    friend bool operator==(const Unlock&, const Unlock&) = default;
    friend bool operator<(const Unlock& a_Left, const Unlock& a_Right) {
        return std::tie(a_Left.m_Level, a_Left.m_Kind, a_Left.m_Name) <
               std::tie(a_Right.m_Level, a_Right.m_Kind, a_Right.m_Name);
    }
};

std::ostream& operator<<(std::ostream& a_Out, const Unlock& a_Unlock) {
    return a_Out << a_Unlock.m_Name << " (" << a_Unlock.m_Kind << " at level " << a_Unlock.m_Level
                 << ")";
}

// Every list of unlocks printed on an "unlocked: " line, in order; "nothing new" gives none.
std::vector<std::vector<Unlock>> ReadUnlockLines(const std::string& a_Out) {
    const std::regex item(R"(([^,]+) \(([a-z ]+) at level (\d+)\)(, |$))");
    std::vector<std::vector<Unlock>> lists;
    std::istringstream lines(a_Out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("unlocked: ") || line == "unlocked: nothing new") {
            continue;
        }
        std::vector<Unlock>& list = lists.emplace_back();
        const std::string items = line.substr(std::string("unlocked: ").size());
        for (auto match = std::sregex_iterator(items.begin(), items.end(), item);
             match != std::sregex_iterator(); ++match) {
            list.push_back({(*match)[1], (*match)[2], std::stoi((*match)[3])});
        }
        std::sort(list.begin(), list.end());
    }
    return lists;
}

// A copy of data/ (content and strings) in which one campaign is three waves long and its items
// open at levels spread over those waves, before and beyond them.
class ShortCampaign : public ContentCopy {
public:
    explicit ShortCampaign(const std::string& a_Campaign) {
        platform::Json campaign;
        Edit("campaigns.json", [&a_Campaign, &campaign](platform::Json& a_Campaigns) {
            for (platform::Json& entry : a_Campaigns) {
                if (entry["m_Type"] == a_Campaign) {
                    entry["m_NumWaves"] = kShortWaves;
                    campaign = entry;
                }
            }
        });
        EXPECT_FALSE(campaign.is_null()) << a_Campaign;
        struct Family {
            const char* m_List;
            const char* m_File;
            const char* m_Kind;
        };
        std::size_t next = 0;
        for (const Family& family :
             {Family{"m_ContentTileGroups", "tile-groups.json", "tile group"},
              Family{"m_ContentBonusRewards", "rewards.json", "bonus reward"},
              Family{"m_ContentEncounters", "encounters.json", "encounter"},
              Family{"m_ContentRelics", "relics.json", "relic"}}) {
            if (!campaign.contains(family.m_List)) {
                continue;
            }
            Edit(family.m_File, [&](platform::Json& a_Items) {
                for (const platform::Json& name : campaign[family.m_List]) {
                    const int level = kSpreadLevels[next++ % std::size(kSpreadLevels)];
                    for (platform::Json& item : a_Items) {
                        if (item["name"] == name) {
                            item["m_ExpansionUnlockAtLevel"] = level;
                        }
                    }
                    if (level > 0 && level <= kShortWaves) {
                        m_Opened.push_back({name.get<std::string>(), family.m_Kind, level});
                    }
                }
            });
        }
        std::sort(m_Opened.begin(), m_Opened.end());
    }

    // What a first victory opens, by the levels in the files.
    const std::vector<Unlock>& GetOpened() const { return m_Opened; }

private:
    std::vector<Unlock> m_Opened;
};

// A short campaign played to victory twice on one profile, each time by a process of its own or
// as a series: the first victory opens what the campaign's levels say (and nothing from the start
// or beyond its waves), the second nothing more; a later process reads the progress and the mode
// the campaign opens. The training is played by the bot, answering its tutorials.
TEST(SimCampaignTest, AShortCampaignWonOpensWhatItsLevelsSayAndItsMode) {
    struct Case {
        const char* m_Campaign;
        const char* m_Guild;
        // "play": a script that builds nothing, takes nothing an encounter offers and only
        // fights, in two processes; "bot": a series of two bot runs.
        const char* m_Player;
        const char* m_Name;
        const char* m_OpenedMode;
    };
    const std::string script = SimTempPath("short-campaign.txt");
    std::ofstream(script)
        << "wave\npress Continue\nwave\npress Continue\nwave\nnext\nnext\ncontinue\n";
    for (const Case& test : {
             Case{"Archery", "Founders", "play", "Longbow Coast", "\n  Gauntlet: open, "},
             Case{"TrainingGrounds", "Students", "bot", "Drill Yard", "\n  Daily Defence: open\n"},
         }) {
        SCOPED_TRACE(test.m_Campaign);
        const ShortCampaign fixture(test.m_Campaign);
        ASSERT_FALSE(fixture.GetOpened().empty());
        const platform::ScopedDataFolder profile;
        const std::string folders =
            " --content '" + fixture.GetContent() + "' --data '" + profile.GetPath() + "'";
        const std::string choice = std::string(" --mode Campaign --campaign ") + test.m_Campaign +
                                   " --guild " + test.m_Guild + " --seed 1";
        std::string out;
        if (std::string(test.m_Player) == "play") {
            for (int run = 0; run < 2; ++run) {
                const SimResult played =
                    RunSim("play" + folders + choice + " --script '" + script + "'");
                ASSERT_EQ(played.m_ExitCode, 0) << played.m_Err;
                EXPECT_TRUE(Contains(played.m_Out, "run over: victory, 3 of 3 waves completed, "))
                    << played.m_Out;
                EXPECT_TRUE(Contains(played.m_Out, "> continue\n  back on the main menu\n"))
                    << played.m_Out;
                out += played.m_Out;
            }
        } else {
            const SimResult series = RunSim("bot --trials 0" + folders + choice + " --runs 2");
            ASSERT_EQ(series.m_ExitCode, 0) << series.m_Err;
            EXPECT_TRUE(Contains(series.m_Out, "runs 2: won 2 (100%)")) << series.m_Out;
            out = series.m_Out;
        }
        const std::vector<std::vector<Unlock>> unlocks = ReadUnlockLines(out);
        ASSERT_EQ(unlocks.size(), 1u) << out;
        EXPECT_EQ(unlocks.front(), fixture.GetOpened()) << out;

        const SimResult progress = RunSim("progress" + folders);
        ASSERT_EQ(progress.m_ExitCode, 0) << progress.m_Err;
        for (const std::string& expected : {
                 std::string("\n  ") + test.m_Name + ": open; best wave 3 of 3, completed\n",
                 std::string(test.m_OpenedMode),
                 std::string(": ") + test.m_Name + " wave 3 of 3 (completed); ",
             }) {
            EXPECT_TRUE(Contains(progress.m_Out, expected)) << expected << "\nin\n"
                                                            << progress.m_Out;
        }
    }
    std::remove(script.c_str());
}

}  // namespace
