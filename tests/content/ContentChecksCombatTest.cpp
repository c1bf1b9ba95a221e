/*
 * Covers the content that fights: enemies, debuffs, ranges, towers and their stats, projectiles,
 * traps and wave budgets. The first part works like the other content tests, reading a valid
 * fixture back and then passing a table of single edits to ExpectEachReportedWhereItIs. The second
 * part loads the shipped content once for a whole suite and asks questions of it that go beyond
 * loading without errors: whether each named kind has a template, and whether cost, health and
 * budgets rise together. Those tests share one static catalogue and error list, and check the
 * errors first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ContentFixture.h"
#include "content/ContentCatalogue.h"
#include "content/ContentEnums.h"

namespace {

TEST(ContentChecksCombatTest, CombatFieldsAndReferencesAreRead) {
    ContentFixture content;
    // update merges these keys into the entry and keeps the others, such as its name, so the crab
    // remains the one the rest of the fixture refers to.
    content["enemies.json"][0].update(
        {{"m_Class", "EnemyArmored"}, {"m_Type", "Raider"}, {"m_HealthMax", 12.5}, {"m_Armor", 3}});
    // Only three numbers are given. The check further down expects the fourth, the alpha, to be
    // filled in as 1.
    content["debuffs.json"][0]["m_DebuffColor"] = {0.5, 0.25, 1};
    // Leaves out m_MaxDistBetweenTowers so that the default for this class shows. The type is
    // Arrow because a tower's type needs an entry in tower-stats.json, and "Arrow Stats" provides
    // that one.
    content["towers.json"].push_back({{"name", "Hybrid"},
                                      {"m_Class", "TileTowerLinkHybrid"},
                                      {"m_Type", "Arrow"},
                                      {"m_RangeTemplate", "Far"},
                                      {"m_LinkProjectileTemplate", "Link"}});
    // Resolves the tower's m_LinkProjectileTemplate, which would otherwise be an unknown
    // reference.
    content["projectiles.json"].push_back({{"name", "Link"}, {"m_Class", "ProjectileLink"}});
    // The tile repeats the type of the tower it names. The two must agree, or the tile is
    // reported.
    content["tiles.json"].push_back({{"name", "Hybrid"},
                                     {"m_Class", "TileTower"},
                                     {"m_TowerTemplate", "Hybrid"},
                                     {"m_TowerType", "Arrow"}});
    ContentCatalogue catalogue;
    const ContentErrors errors = LoadFixture(content, catalogue);
    ASSERT_TRUE(errors.empty()) << DescribeErrors(errors);

    // Dereferenced without a null check, relying on the assertion above that the load gave no
    // errors.
    const Enemy& crab = *catalogue.m_Enemies.Find("Crab");
    EXPECT_EQ(crab.m_Class, Enemy::Class::EnemyArmored);
    EXPECT_EQ(crab.m_Type, Enemy::Type::Raider);
    EXPECT_FLOAT_EQ(crab.m_HealthMax, 12.5f);
    EXPECT_EQ(crab.m_Armor, 3);
    // Left out: the template default.
    EXPECT_FLOAT_EQ(crab.m_BaseWalkSpeed, 1.0f);

    const DescriptionDebuff* slow = catalogue.m_Debuffs.Find("Slow");
    // An exact comparison works because 0.5, 0.25 and 1 have exact binary values. The parentheses
    // protect the commas from the macro.
    EXPECT_EQ(slow->m_DebuffColor, (platform::Colour{0.5f, 0.25f, 1.0f, 1.0f}));
    // "Dart" refers to an entry of another file, and must point to the same object that Find
    // returned above.
    EXPECT_EQ(catalogue.m_Projectiles.Find("Dart")->m_DebuffToApply, slow);

    const Range* near = catalogue.m_Ranges.Find("Near");
    EXPECT_EQ(near->m_RangeUpgrade, catalogue.m_Ranges.Find("Far"));
    EXPECT_EQ(catalogue.m_Ranges.Find("Far")->m_IncludedPositions,
              (std::vector<GridPosition>{{0, 1}, {0, 2}}));

    const TowerTemplate& bow = *catalogue.m_Towers.Find("Bow");
    EXPECT_EQ(bow.m_Type, TowerType::Arrow);
    EXPECT_EQ(bow.m_RangeTemplate, near);
    // The entry of "Bow" gives no distance of its own in this test, so this is the class default
    // to compare with the hybrid's below.
    EXPECT_EQ(bow.m_MaxDistBetweenTowers, TowerTemplate::kLinkMaxDist);
    // The hybrid link tower reaches further unless its entry says otherwise.
    EXPECT_EQ(catalogue.m_Towers.Find("Hybrid")->m_MaxDistBetweenTowers,
              TowerTemplate::kLinkHybridMaxDist);

    const TowerStats& arrow = catalogue.m_TowerStats.Find("Arrow Stats")->m_Stats;
    EXPECT_EQ(arrow.m_Projectile, catalogue.m_Projectiles.Find("Dart"));
    EXPECT_FLOAT_EQ(arrow.m_AttakCooldown, 1.0f);

    EXPECT_EQ(catalogue.m_Traps.Find("Spikes")->m_Class, Trap::Class::TrapSpikes);
    // The numbers come from the sheet tides.csv, which the table entry names in m_LinkedAsset. The
    // drop from 3 to 0 loads without an error, so a rising budget is not a rule of the loader but
    // one that the last test asks of the shipped tables.
    EXPECT_EQ(catalogue.m_WaveTables.Find("Tides")->m_WaveBudget, (std::vector<int>{2, 3, 0}));
}

const BrokenContent kBrokenCases[] = {
    {"unknown enemy class",
     [](ContentFixture& a_Content) { a_Content["enemies.json"][0]["m_Class"] = "EnemyGhost"; },
     "enemies.json", "\"Crab\"", "m_Class", "\"EnemyGhost\" is not an enemy class"},
    {"enemy speed bounds the wrong way round",
     [](ContentFixture& a_Content) {
         // Each bound is acceptable alone. Only the pair is wrong, with a minimum of 2 above a
         // maximum of 1.
         a_Content["enemies.json"][0].update(
             {{"m_MinMovementSpeed", 2}, {"m_MaxMovementSpeed", 1}});
     },
     "enemies.json", "\"Crab\"", "m_MinMovementSpeed", "is above m_MaxMovementSpeed"},
    {"no enemy that fills a budget of 1",
     [](ContentFixture& a_Content) { a_Content["enemies.json"][0]["m_MinWave"] = 2; },
     "campaigns.json", "\"Home\"", "m_ContentEnemies", "a budget of 1 sends nobody"},
    {"colour of the wrong length",
     [](ContentFixture& a_Content) {
         // Three numbers are accepted, as the test above shows. Two are too few for a colour.
         a_Content["debuffs.json"][0]["m_DebuffColor"] = {1, 0};
     },
     "debuffs.json", "\"Slow\"", "m_DebuffColor", "found 2 numbers"},
    {"ticking debuff without a tick length",
     [](ContentFixture& a_Content) { a_Content["debuffs.json"][0]["m_HasTick"] = true; },
     "debuffs.json", "\"Slow\"", "m_TickDuration", "must be above 0"},
    {"range cell that is not a pair",
     [](ContentFixture& a_Content) { a_Content["ranges.json"][1]["m_IncludedPositions"][1] = {2}; },
     "ranges.json", "\"Far\"", "m_IncludedPositions[1]", "expected a cell as [x, y]"},
    {"range without cells",
     [](ContentFixture& a_Content) {
         // Unlike the row before it, the field has the right form here, and it is the range with
         // no cells at all that is refused.
         a_Content["ranges.json"][0]["m_IncludedPositions"] = platform::Json::array();
     },
     "ranges.json", "\"Near\"", "m_IncludedPositions", "the list is empty"},
    {"range cell given twice",
     [](ContentFixture& a_Content) {
         // "Far" holds [0, 1] and [0, 2], so changing the second cell repeats the first.
         a_Content["ranges.json"][1]["m_IncludedPositions"][1] = {0, 1};
     },
     "ranges.json", "\"Far\"", "m_IncludedPositions", "[0, 1] is given twice"},
    {"range that upgrades into itself",
     [](ContentFixture& a_Content) { a_Content["ranges.json"][0]["m_RangeUpgrade"] = "Near"; },
     "ranges.json", "\"Near\"", "m_RangeUpgrade", "leads back to this range"},
    {"shot that spawns itself",
     [](ContentFixture& a_Content) {
         // The class changes along with the field, and the result is the shortest possible loop:
         // the impact of "Dart" spawns another "Dart", without end.
         a_Content["projectiles.json"][0].update(
             {{"m_Class", "ProjectileCannonball"}, {"m_ImpactProjectile", "Dart"}});
     },
     "projectiles.json", "\"Dart\"", "m_ImpactProjectile", "leads back to itself"},
    {"curve out of order",
     [](ContentFixture& a_Content) {
         // Both times lie within the allowed range, which the next row shows to end at 1, so the
         // order of 1 before 0 is all that is wrong.
         a_Content["projectiles.json"][0].update(
             {{"m_Class", "ProjectileMortar"},
              {"m_BallisticCurve",
               {{{"m_Time", 1}, {"m_Value", 0}}, {{"m_Time", 0}, {"m_Value", 1}}}}});
     },
     "projectiles.json", "\"Dart\"", "m_BallisticCurve", "not in order of m_Time"},
    {"curve point out of range",
     [](ContentFixture& a_Content) {
         // A single point cannot be out of order, so only its time of 2 is reported. The path
         // includes the index and the field inside the point.
         a_Content["projectiles.json"][0]["m_BallisticCurve"] = {{{"m_Time", 2}, {"m_Value", 0}}};
     },
     "projectiles.json", "\"Dart\"", "m_BallisticCurve[0].m_Time", "above the maximum 1"},
    {"boulder without its explosion",
     [](ContentFixture& a_Content) {
         // Adds a new shot instead of changing "Dart", which "Arrow Stats" fires and which a
         // change of class could therefore break in a second place.
         a_Content["projectiles.json"].push_back(
             {{"name", "Rock"}, {"m_Class", "ProjectileBoulder"}});
     },
     "projectiles.json", "\"Rock\"", "m_BoulderExplosionProjectileTemplate", "boulder needs"},
    {"tower without a range",
     [](ContentFixture& a_Content) { a_Content["towers.json"][0].erase("m_RangeTemplate"); },
     "towers.json", "\"Bow\"", "m_RangeTemplate", "missing field"},
    {"tower of no type",
     [](ContentFixture& a_Content) { a_Content["towers.json"][0]["m_Type"] = "None"; },
     "towers.json", "\"Bow\"", "m_Type", "None is no tower type"},
    {"orb tower without its orb",
     [](ContentFixture& a_Content) { a_Content["towers.json"][0]["m_Class"] = "TileTowerOrb"; },
     "towers.json", "\"Bow\"", "m_ProjectileOrbTemplate", "this tower class needs it"},
    {"orb tower whose orb is another shot",
     [](ContentFixture& a_Content) {
         // The reference is present and resolves, unlike in the row above. What fails is the class
         // of the projectile it leads to.
         a_Content["towers.json"][0].update(
             {{"m_Class", "TileTowerOrb"}, {"m_ProjectileOrbTemplate", "Dart"}});
     },
     "towers.json", "\"Bow\"", "m_ProjectileOrbTemplate", "needs a ProjectileOrb"},
    {"boulder tower firing darts",
     [](ContentFixture& a_Content) { a_Content["towers.json"][0]["m_Class"] = "TileTowerBoulder"; },
     "towers.json", "\"Bow\"", "m_Class", "TileTowerBoulder cannot fire \"Dart\""},
    {"blooming tower without its dormant range",
     [](ContentFixture& a_Content) {
         // The blooming range is supplied so that the dormant one is the only range missing.
         a_Content["towers.json"][0].update(
             {{"m_Class", "TileTowerBlooming"}, {"m_BloomingRangeTemplate", "Far"}});
     },
     "towers.json", "\"Bow\"", "m_DormantRangeTemplate", "needs its dormant range"},
    {"adjacent-power tower that counts nothing",
     [](ContentFixture& a_Content) {
         // Changes the class alone. m_AdjacentTileType may be absent for the original class of
         // "Bow" but not for one that draws its power from counting tiles.
         a_Content["towers.json"][0]["m_Class"] = "TileTowerAdjacentPower";
     },
     "towers.json", "\"Bow\"", "m_AdjacentTileType", "counts tiles of that class"},
    {"tower counting an unknown tile",
     [](ContentFixture& a_Content) { a_Content["towers.json"][0]["m_AdjacentTileType"] = "Moat"; },
     "towers.json", "\"Bow\"", "m_AdjacentTileType", "no tile is named \"Moat\""},
    {"tower stats without a projectile",
     [](ContentFixture& a_Content) { a_Content["tower-stats.json"][0].erase("m_Projectile"); },
     "tower-stats.json", "\"Arrow Stats\"", "m_Projectile", "missing field"},
    {"tower stats that never fire",
     [](ContentFixture& a_Content) { a_Content["tower-stats.json"][0]["m_NumAttackTargets"] = 0; },
     "tower-stats.json", "\"Arrow Stats\"", "m_NumAttackTargets", "below the minimum 1"},
    {"a tower type without values",
     [](ContentFixture& a_Content) {
         // The tower is complete in itself and its range exists. It fails because no entry of
         // tower-stats.json covers the Sniper type, and the error is put on the tower that needs
         // the values.
         a_Content["towers.json"].push_back({{"name", "Perch"},
                                             {"m_Class", "TileTowerProjectile"},
                                             {"m_Type", "Sniper"},
                                             {"m_RangeTemplate", "Near"}});
     },
     "towers.json", "\"Perch\"", "m_Type", "gives the values of the Sniper type"},
    {"two values for one tower type",
     [](ContentFixture& a_Content) {
         // Copied and renamed so that the type is the only clash. The error sits on the later
         // entry and quotes the name of the earlier one.
         platform::Json second = a_Content["tower-stats.json"][0];
         second["name"] = "More Arrows";
         a_Content["tower-stats.json"].push_back(second);
     },
     "tower-stats.json", "\"More Arrows\"", "m_Type", "Arrow is already given by \"Arrow Stats\""},
    {"debuff trap without its debuff",
     [](ContentFixture& a_Content) { a_Content["traps.json"][0]["m_Class"] = "TrapIce"; },
     "traps.json", "\"Spikes\"", "m_DebuffDescription", "missing field"},
    {"malformed file",
     [](ContentFixture& a_Content) {
         // Takes the parsed form of the file out first, so that the raw text set next is what
         // stands under this name.
         a_Content.Remove("waves.json");
         // Text that stops after a comma, inside an open object and an open list. It cannot be
         // built as a Json value, which is why it is given as characters.
         a_Content.Text("waves.json") = "[{\"name\": \"Tides\",";
     },
     "waves.json", "", "", "not valid JSON: parse error at line 1"},
    {"missing budget sheet", [](ContentFixture& a_Content) { a_Content.Remove("tides.csv"); },
     "waves.json", "\"Tides\"", "m_LinkedAsset", "tides.csv: the sheet is missing"},
    {"budget that is no number",
     [](ContentFixture& a_Content) { a_Content.Text("tides.csv") = "age,budget\n1,2\n2,many\n"; },
     "waves.json", "\"Tides\"", "m_LinkedAsset",
     "tides.csv line 3: budget \"many\" is not a whole number"},
    {"sheet with only a header",
     [](ContentFixture& a_Content) { a_Content.Text("tides.csv") = "age,budget"; }, "waves.json",
     "\"Tides\"", "m_LinkedAsset", "holds no budget below its header"},
};

TEST(ContentChecksCombatTest, EachBrokenThingIsReportedWhereItIs) {
    ExpectEachReportedWhereItIs(kBrokenCases);
}

// The shipped catalogue holds every kind of enemy, tower, shot, trap and debuff the code knows.
class ShippedCombatContentTest : public testing::Test {
protected:
    // GoogleTest calls this once before the first test of the suite, so the shipped content is
    // read from disk a single time. The tests only read the result, and errors are kept for them
    // to assert on.
    static void SetUpTestSuite() {
        s_Catalogue = new ContentCatalogue;
        s_Catalogue->Load(std::string(SHOREGUARD_DATA_DIR) + "/content", s_Errors);
    }
    // Frees the catalogue after the last test of the suite. Pointers to templates taken inside a
    // test must not outlive it.
    static void TearDownTestSuite() { delete s_Catalogue; }

    // Each value of E that no template of a_Family gives.
    template <class E, class T, class ValueOf>
    static std::vector<std::string> Missing(const ContentFamily<T>& a_Family, ValueOf a_ValueOf) {
        // Walks the name table of E and keeps each name for which no template gives the value, so
        // the result follows the order of that table and is empty when all kinds are covered.
        std::vector<std::string> missing;
        for (const auto& [name, value] : EnumNames<E>::kNames) {
            const auto& items = a_Family.GetTemplates();
            // The init capture makes a copy of value, because C++17 does not let a lambda capture
            // a structured binding directly.
            if (std::none_of(items.begin(), items.end(), [&, value = value](const auto& a_Item) {
                    return a_ValueOf(*a_Item) == value;
                })) {
                missing.emplace_back(name);
            }
        }
        return missing;
    }

    // Static because SetUpTestSuite runs without a test object, and because GoogleTest makes a new
    // fixture object for each test, which would lose ordinary members.
    static ContentCatalogue* s_Catalogue;
    static ContentErrors s_Errors;
};

ContentCatalogue* ShippedCombatContentTest::s_Catalogue = nullptr;
ContentErrors ShippedCombatContentTest::s_Errors;

TEST_F(ShippedCombatContentTest, EveryKindTheCodeNamesHasATemplate) {
    // Stops here if loading failed, since entries lost to an error would show up below as kinds
    // without a template and hide the real cause.
    ASSERT_TRUE(s_Errors.empty()) << DescribeErrors(s_Errors);
    const ContentCatalogue& all = *s_Catalogue;
    using Names = std::vector<std::string>;
    // E appears in no parameter of Missing, so it has to be written out, while the other template
    // arguments are deduced. Comparing lists instead of sizes makes a failure print the names that
    // lack a template.
    EXPECT_EQ(Missing<Enemy::Class>(all.m_Enemies, [](const Enemy& a_E) { return a_E.m_Class; }),
              Names{});
    EXPECT_EQ(Missing<Enemy::Type>(all.m_Enemies, [](const Enemy& a_E) { return a_E.m_Type; }),
              Names{});
    EXPECT_EQ(Missing<TowerTemplate::Class>(all.m_Towers,
                                            [](const TowerTemplate& a_T) { return a_T.m_Class; }),
              Names{});
    // None is in the name table but is refused as the type of a tower, so it is the one name
    // expected to be left over.
    EXPECT_EQ(Missing<TowerType>(all.m_Towers, [](const TowerTemplate& a_T) { return a_T.m_Type; }),
              Names{"None"});
    // The same types are looked up among the stats. Together with the check above, this means that
    // each type with a tower also has its values.
    EXPECT_EQ(Missing<TowerType>(all.m_TowerStats,
                                 [](const TowerStatsTemplate& a_S) { return a_S.m_Stats.m_Type; }),
              Names{"None"});
    EXPECT_EQ(Missing<Projectile::Class>(all.m_Projectiles,
                                         [](const Projectile& a_P) { return a_P.m_Class; }),
              Names{});
    EXPECT_EQ(Missing<Trap::Class>(all.m_Traps, [](const Trap& a_T) { return a_T.m_Class; }),
              Names{});
    EXPECT_EQ(Missing<DescriptionDebuff::Type>(
                  all.m_Debuffs, [](const DescriptionDebuff& a_D) { return a_D.m_Type; }),
              Names{});
}

// The waves get harder in a way a player feels: a dearer enemy is never weaker or earlier than a
// cheaper one, and a path's budget never shrinks as it ages.
TEST_F(ShippedCombatContentTest, DearerEnemiesAreTougherAndBudgetsGrow) {
    ASSERT_TRUE(s_Errors.empty()) << DescribeErrors(s_Errors);
    // Borrowed pointers: the catalogue owns the enemies and outlives this test.
    std::vector<const Enemy*> enemies;
    for (const auto& enemy : s_Catalogue->m_Enemies.GetTemplates()) {
        // Enemies kept out of the waves are not bought from a budget, so their cost says nothing
        // about how tough they should be.
        if (!enemy->m_ExcludeFromWaves) {
            enemies.push_back(enemy.get());
        }
    }
    for (const Enemy* cheap : enemies) {
        for (const Enemy* dear : enemies) {
            // The strict comparison skips an enemy paired with itself and pairs of equal cost, and
            // lets each remaining pair through in one direction only. With costs 1, 2 and 2, the
            // first enemy is compared with both others, and those two not with each other.
            if (cheap->m_WaveCost < dear->m_WaveCost) {
                // Health must be strictly higher for a higher cost, so equal health already fails.
                EXPECT_LT(cheap->m_HealthMax, dear->m_HealthMax)
                    << cheap->GetName() << " / " << dear->GetName();
                // Equality is allowed here: a dearer enemy may first appear in the same wave as a
                // cheaper one.
                EXPECT_LE(cheap->m_MinWave, dear->m_MinWave)
                    << cheap->GetName() << " / " << dear->GetName();
            }
        }
    }
    for (const auto& table : s_Catalogue->m_WaveTables.GetTemplates()) {
        const std::vector<int>& budget = table->m_WaveBudget;
        // is_sorted accepts equal neighbours, so a budget may stay level from one age to the next:
        // 2, 3, 3 passes, while the fixture's 2, 3, 0 would not.
        EXPECT_TRUE(std::is_sorted(budget.begin(), budget.end())) << table->GetName();
        // An empty or one-line budget counts as sorted, so a minimum length is asked for
        // separately.
        EXPECT_GE(budget.size(), 10u) << table->GetName();
    }
}

}  // namespace
