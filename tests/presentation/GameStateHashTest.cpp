/*
 * Checks that a run's state is described as lines of text and that the hash of that text stands
 * for the run. The text hash is tested alone against known values. Then a small run is built,
 * described, changed in one place and described again, and ChangedLines shows which lines moved.
 * The managers are single instances, so DestroyRun must come between two runs in one test;
 * otherwise the second would start from what the first left behind.
 */
#include "presentation/GameStateHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentManager.h"
#include "core/ResourceManager.h"
#include "core/StatsManager.h"
#include "generation/GenerationManager.h"
#include "grid/GridFixture.h"

namespace {

// The lines of a_After that a_Before does not have.
std::vector<std::string> ChangedLines(const std::string& a_Before, const std::string& a_After) {
    // A multiset, so that repeated lines are matched one for one: a line that appears once before
    // and twice after is returned once.
    std::multiset<std::string> before;
    std::istringstream beforeLines(a_Before);
    for (std::string line; std::getline(beforeLines, line);) {
        before.insert(line);
    }
    std::vector<std::string> changed;
    std::istringstream afterLines(a_After);
    for (std::string line; std::getline(afterLines, line);) {
        const auto found = before.find(line);
        if (found == before.end()) {
            changed.push_back(line);
        } else {
            // Erasing through the iterator takes out a single copy. Erasing by value would drop
            // the equal lines too and report the later ones as changed.
            before.erase(found);
        }
    }
    return changed;
}

TEST(GameStateHashTextTest, IsSixtyFourBitFnv1aInSixteenHexDigits) {
    // The published test vectors: another machine or compiler must give the same numbers.
    EXPECT_EQ(GameStateHash::FormatHash(GameStateHash::HashText("")), "cbf29ce484222325");
    EXPECT_EQ(GameStateHash::FormatHash(GameStateHash::HashText("a")), "af63dc4c8601ec8c");
    EXPECT_EQ(GameStateHash::FormatHash(GameStateHash::HashText("foobar")), "85944171f73967e8");
    // Short values are filled up with zeros on the left, so the text is 16 digits long for any
    // hash.
    EXPECT_EQ(GameStateHash::FormatHash(0xab), "00000000000000ab");
}

class GameStateHashTest : public GridTest {
protected:
    // A small run: an island with a lane and a tower, resources, a seeded deck and streams.
    void BuildRun() {
        Build({
            "...",
            ".T.",
            "─┘.",
        });
        AddLane({1, 0}, {-1, 0});
        ResourceManager::Instance().SetResource(Resource::Coins, 5);
        ResourceManager::Instance().SetResource(Resource::Lives, 10);
        GenerationManager::Instance().SetSeed(42);
        // The deck holds pointers to the fixture's groups, which outlive DestroyRun and can be
        // used again by the next BuildRun. The road appears twice, so the deck also covers a
        // repeated entry.
        ContentManager::Instance().m_DeckTileGroups = {&m_Road, &m_Tower, &m_Road};
        StatsManager::Instance().m_Stats.m_NextTileCost = 1;
    }

    static void DestroyRun() {
        // The next use of Instance() must start from nothing, or the second run would carry over
        // the first one's tiles, resources and streams.
        GridManager::DestroyInstance();
        ResourceManager::DestroyInstance();
        GenerationManager::DestroyInstance();
        ContentManager::DestroyInstance();
        StatsManager::DestroyInstance();
    }

    TileGroup m_Road{"Long Road"};
    TileGroup m_Tower{"Bowman Post"};
};

TEST_F(GameStateHashTest, TheSameRunBuiltAgainHashesTheSame) {
    BuildRun();
    const std::string first = GameStateHash::DescribeGameState();
    // Describing twice without a change in between catches a description that draws from a stream
    // or alters what it reads.
    EXPECT_EQ(GameStateHash::DescribeGameState(), first) << "describing must not change the run";
    DestroyRun();
    BuildRun();
    EXPECT_EQ(GameStateHash::DescribeGameState(), first);
    // The hash is that of the description, so when two runs hash differently their texts show
    // where.
    EXPECT_EQ(GameStateHash::HashGameState(), GameStateHash::HashText(first));
}

TEST_F(GameStateHashTest, EachPartOfTheRunChangesItsOwnLine) {
    struct Case {
        const char* m_Name;
        std::function<void()> m_Change;
        // Every line that changes starts with one of these, and the first is among them.
        std::vector<std::string> m_Lines;
    };
    // The changes run only after BuildRun, so they may rely on the tower at 1,1 and the empty cell
    // at 2,2. The prefixes end in a space, so that "tile 1,1 " does not also match a cell such as
    // 1,10.
    const std::vector<Case> cases = {
        {"a coin more",
         [] { ResourceManager::Instance().SetResource(Resource::Coins, 6); },
         {"resources "}},
        {"the tower turned",
         [this] {
             Grid().GetTileByPosition({1, 1})->m_Rotation = 1;
         },
         {"tile 1,1 "}},
        {"a tile on a new cell",
         [this] {
             Place(Template(Tile::Class::Tile, "Well"), {2, 2});
         },
         {"tile 2,2 ", "ground 2,2 "}},
        {"the slot stream drawn from",
         [] { GenerationManager::Instance().m_GameState.m_SlotsState.s0 ^= 1; },
         {"stream slots "}},
        {"the deck in another order",
         [this] {
             // The same three groups in another order, so only the order can make the line differ.
             ContentManager::Instance().m_DeckTileGroups = {&m_Tower, &m_Road, &m_Road};
         },
         {"deck "}},
        {"a stat raised", [] { StatsManager::Instance().m_Stats.m_NextTileCost = 2; }, {"stats "}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.m_Name);
        // Each case starts from a newly built run, so one change cannot show up in the next case's
        // lines.
        BuildRun();
        const std::string before = GameStateHash::DescribeGameState();
        test.m_Change();
        const std::string after = GameStateHash::DescribeGameState();
        EXPECT_NE(GameStateHash::HashText(after), GameStateHash::HashText(before));
        const std::vector<std::string> changed = ChangedLines(before, after);
        const auto startsWith = [](const std::string& a_Line, const std::string& a_Prefix) {
            // Searching back from position 0 can only match at the very start of the line.
            return a_Line.rfind(a_Prefix, 0) == 0;
        };
        // Two checks work together: the line the case is about did change, and the loop below
        // allows no change outside the listed prefixes.
        EXPECT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const std::string& a_Line) {
            return startsWith(a_Line, test.m_Lines.front());
        })) << after;
        for (const std::string& line : changed) {
            EXPECT_TRUE(std::any_of(
                test.m_Lines.begin(), test.m_Lines.end(),
                [&](const std::string& a_Prefix) { return startsWith(line, a_Prefix); }))
                << line;
        }
        DestroyRun();
    }
}

// Names hold spaces: two names must never hash as one, nor one as two.
TEST_F(GameStateHashTest, ListsOfNamesKeepTheirEntriesApart) {
    // This one name equals the two deck names joined by a space, so a description that only joined
    // names would read the same for both decks.
    TileGroup longRoad{"Long Road Bowman Post"};
    ContentManager::Instance().m_DeckTileGroups = {&m_Road, &m_Tower};
    const std::string two = GameStateHash::DescribeGameState();
    ContentManager::Instance().m_DeckTileGroups = {&longRoad};
    EXPECT_NE(GameStateHash::DescribeGameState(), two);
}

}  // namespace
