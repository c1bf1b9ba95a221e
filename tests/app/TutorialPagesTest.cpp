/*
 * Loads the English string table and checks the title and text of the ten tutorial pages, then the
 * page counter's wording.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/Localisation.h"
#include "presentation/TutorialPages.h"

namespace {

// The test loops over this list and not over the enum itself, so a new page has to be added here
// to be checked.
constexpr TutorialPage kPages[] = {
    TutorialPage::Objective, TutorialPage::Build,           TutorialPage::Cards,
    TutorialPage::Waves,     TutorialPage::Income,          TutorialPage::Bridges,
    TutorialPage::Bombs,     TutorialPage::CardAdvancement, TutorialPage::MoveRotate,
    TutorialPage::Tips,
};

class TutorialPagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Localisation::Get().Load(std::string(SHOREGUARD_DATA_DIR) + "/strings");
        platform::Localisation::Get().SelectLanguage(platform::Localisation::kEnglish);
    }
};

// A key missing from the table would show as the key itself.
TEST_F(TutorialPagesTest, EveryPageHasItsOwnTitleAndText) {
    std::set<std::string> titles;
    for (const TutorialPage page : kPages) {
        const std::string key = std::string("Tutorial_") + TutorialPages::GetPageKey(page);
        const std::string title = TutorialPages::GetTitle(page);
        const std::string text = TutorialPages::GetText(page);
        EXPECT_FALSE(title.empty()) << key;
        EXPECT_NE(title, key + "_Title");
        EXPECT_NE(text, key + "_Text");
        // Catches an empty text or one swapped with its title, which the comparisons with the keys
        // would let through.
        EXPECT_GT(text.size(), title.size()) << key;
        // insert gives false in second for a title already seen, so the failure names the later of
        // the two pages.
        EXPECT_TRUE(titles.insert(title).second) << key << " repeats the title " << title;
    }
}

// The first argument is an index from zero: 9 of 10 reads as page 10.
TEST_F(TutorialPagesTest, PageCounterCountsFromOne) {
    EXPECT_EQ(TutorialPages::FormatPageCounter(0, 3), "Page 1 of 3");
    EXPECT_EQ(TutorialPages::FormatPageCounter(9, 10), "Page 10 of 10");
}

}  // namespace
