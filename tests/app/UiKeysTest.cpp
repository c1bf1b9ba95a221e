#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Json.h"

namespace {

// Each "UI_..." key named whole in a_Folder's sources, with the first file that names it. A key
// put together from pieces is not seen, so the front ends name their keys whole.
std::map<std::string, std::string> NamedKeys(const std::filesystem::path& a_Folder) {
    static const std::regex kKey("\"(UI_[A-Za-z0-9_]*)\"");
    std::map<std::string, std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(a_Folder)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        const std::optional<std::string> source =
            platform::FileSystem::ReadFile(entry.path().string());
        EXPECT_TRUE(source) << entry.path();
        if (!source) {
            continue;
        }
        for (auto match = std::sregex_iterator(source->begin(), source->end(), kKey);
             match != std::sregex_iterator(); ++match) {
            keys.emplace((*match)[1].str(), entry.path().filename().string());
        }
    }
    return keys;
}

// A key missing from the table shows on screen as the key itself.
TEST(UiKeysTest, EveryKeyTheFrontEndsNameIsInTheUiTable) {
    const std::filesystem::path data(SHOREGUARD_DATA_DIR);
    const std::optional<std::string> table =
        platform::FileSystem::ReadFile((data / "strings/en/UI.json").string());
    ASSERT_TRUE(table);
    const platform::Json texts = platform::Json::parse(*table);
    for (const char* folder : {"app", "presentation"}) {
        SCOPED_TRACE(folder);
        const std::map<std::string, std::string> keys =
            NamedKeys(data.parent_path() / "src" / folder);
        // A scan that reads nothing passes on anything.
        EXPECT_GT(keys.size(), 10u);
        std::set<std::string> missing;
        for (const auto& [key, file] : keys) {
            if (!texts.contains(key)) {
                missing.insert(key + " (" + file + ")");
            }
        }
        EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
    }
}

}  // namespace
