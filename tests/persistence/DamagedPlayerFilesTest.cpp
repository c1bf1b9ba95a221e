#include <string>
#include <string_view>

#include "InventoryFixture.h"
#include "platform/DamagedText.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"

namespace persistence_test {
namespace {

using damage_test::DamagedText;
using platform::FileSystem;
using platform::PreferenceStore;

// One of the player's stores: the text of a small one with a value where it holds an integer, a
// value that reads there, and what is said there of a list and of 2^64.
struct PlayerStore {
    const char* m_Name;
    damage_test::WithValue m_WithValue;
    const char* m_ValidValue;
    damage_test::FieldMessages m_Messages;
};

// What a new player starts from (the save's stamp is the time its defaults were written).
void ExpectFresh(const InventoryManager& a_Inventory) {
    SaveData save = a_Inventory.m_SaveData;
    save.m_SavedTimeTicks = 0;
    EXPECT_EQ(save, SaveData{});
    EXPECT_EQ(a_Inventory.m_StatsSaveData, StatsSaveData{});
    EXPECT_EQ(a_Inventory.m_PreferencesSaveData, PreferencesSaveData{});
    EXPECT_EQ(PreferenceStore::Get().GetString(InventoryManager::kPreferencesKey),
              platform::ToJsonText(PreferencesSaveData{}));
}

// The line that reports the damage: one, naming where it is and what it is, and readable.
void ExpectReported(const platform::ScopedLogCapture& a_Log, const std::string& a_Where,
                    const DamagedText& a_Damage, const std::string& a_Aside) {
    const std::string line = damage_test::OnlyLineWith(a_Log, "damaged");
    EXPECT_NE(line.find(a_Where + " is damaged ("), std::string::npos) << line;
    EXPECT_NE(line.find(a_Damage.m_Message), std::string::npos) << line;
    EXPECT_NE(line.find(a_Aside), std::string::npos) << line;
    EXPECT_TRUE(damage_test::IsUtf8(line)) << line;
}

// Whatever a file of the player's came to, the game starts on the defaults, the file is kept whole
// beside them as ".bad", and one line says which file and what is wrong with it. An empty file is
// what a reset leaves: no damage.
TEST_F(InventoryTest, EveryKindOfDamageToAFileStartsOnTheDefaultsAndKeepsTheFile) {
    const PlayerStore stores[] = {
        {"SaveData.json",
         [](std::string_view a_Value) {
             return R"({"m_GuildSaveData": [{"m_GuildType": 0, "m_CampaignData": [)"
                    R"({"m_CampaignType": 1, "m_Progress": )" +
                    std::string(a_Value) + R"(}]}], "m_DailyModeScore": 12})";
         },
         "35",
         {"m_GuildSaveData[0].m_CampaignData[0].m_Progress: expected an integer, got a list",
          "m_GuildSaveData[0].m_CampaignData[0].m_Progress: 1.8446744073709552e+19 is out of "
          "range for a 32-bit integer"}},
        {"Stats.json",
         [](std::string_view a_Value) {
             return R"({"m_StatsDaily": [{"m_ScoreBest": 5, "m_SavedDate": )" +
                    std::string(a_Value) + R"(, "m_Wave": 3}], "m_StatsNumDailyPlayed": 1})";
         },
         "638774784000000000",
         {"m_StatsDaily[0].m_SavedDate: expected an integer, got a list",
          "m_StatsDaily[0].m_SavedDate: 1.8446744073709552e+19 is out of range for a 64-bit "
          "integer"}},
        {"PreferenceStore.json",
         [](std::string_view a_Value) {
             return R"({"Preferences": )" + std::string(a_Value) + R"(, "Volume": "0.5"})";
         },
         R"("{\"m_EffectsLevel\": 4}")",
         {"Preferences: expected a string, got a list",
          "Preferences: expected a string, got an integer too large for 64 bits"}},
    };
    for (const PlayerStore& store : stores) {
        for (const DamagedText& damage : damage_test::MakeDamagedTexts(
                 store.m_WithValue(store.m_ValidValue), store.m_WithValue, store.m_Messages)) {
            SCOPED_TRACE(std::string(store.m_Name) + ", " + damage.m_Kind);
            const platform::ScopedDataFolder folder;
            const std::string path = folder.GetFilePath(store.m_Name);
            ASSERT_TRUE(FileSystem::WriteFileAtomic(path, damage.m_Text));
            m_Log.Clear();

            InventoryManager& inventory = Restart();
            ExpectFresh(inventory);
            if (damage.m_Text.empty()) {
                EXPECT_FALSE(FileSystem::Exists(path + ".bad"));
                EXPECT_EQ(m_Log.Count("damaged"), 0);
                continue;
            }
            EXPECT_EQ(FileSystem::ReadFile(path + ".bad"), damage.m_Text);
            ExpectReported(m_Log, "\"" + path + "\"", damage, "moved to \"" + path + ".bad\"");
            // The defaults went where the damaged file was.
            EXPECT_EQ(FileSystem::ReadFile(folder.GetFilePath("SaveData.json")),
                      platform::ToJsonText(inventory.m_SaveData));
            EXPECT_EQ(FileSystem::ReadFile(folder.GetFilePath("Stats.json")),
                      platform::ToJsonText(StatsSaveData{}));
        }
    }
}

// The settings' entry is text inside the store: a damaged one is kept under its own key.
TEST_F(InventoryTest, EveryKindOfDamageToThePreferenceEntryKeepsItBesideTheDefaults) {
    const damage_test::WithValue entry = [](std::string_view a_Value) {
        return R"({"m_EffectsLevel": )" + std::string(a_Value) + R"(, "m_AmbianceLevel": 3})";
    };
    for (const DamagedText& damage : damage_test::MakeDamagedTexts(
             entry("4"), entry,
             {"m_EffectsLevel: expected an integer, got a list",
              "m_EffectsLevel: 1.8446744073709552e+19 is out of range for a 32-bit integer"})) {
        SCOPED_TRACE(damage.m_Kind);
        const platform::ScopedDataFolder folder;
        ASSERT_TRUE(
            PreferenceStore::Get().SetString(InventoryManager::kPreferencesKey, damage.m_Text));
        m_Log.Clear();

        ExpectFresh(Restart());
        if (damage.m_Text.empty()) {
            EXPECT_FALSE(PreferenceStore::Get().HasKey(InventoryManager::kDamagedPreferencesKey));
            EXPECT_EQ(m_Log.Count("damaged"), 0);
            continue;
        }
        EXPECT_EQ(PreferenceStore::Get().GetString(InventoryManager::kDamagedPreferencesKey),
                  damage.m_Text);
        ExpectReported(m_Log, "the preference entry \"Preferences\"", damage,
                       "kept as \"Preferences.bad\"");
    }
}

}  // namespace
}  // namespace persistence_test
