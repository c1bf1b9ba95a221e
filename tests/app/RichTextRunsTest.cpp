#include <gtest/gtest.h>

#include <vector>

#include "presentation/RichTextRuns.h"

namespace {

using RichText::ColouredRun;

TEST(RichTextRunsTest, ColourTagsCutTheTextIntoRuns) {
    struct Case {
        const char* m_Text;
        std::vector<ColouredRun> m_Runs;
    };
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"", {}},
        // The daily modifiers' paragraphs.
        {"<color=#459003>Calm Seas</color>: fewer enemies",
         {{"Calm Seas", 0x459003}, {": fewer enemies", std::nullopt}}},
        // Nested colours go back to the outer one; other tags still turn plain.
        {"<color=#E50005>a<color=#00ff00>b</color>c</color>d",
         {{"a", 0xE50005}, {"b", 0x00FF00}, {"c", 0xE50005}, {"d", std::nullopt}}},
        {"<color=#11223344>alpha dropped</color>", {{"alpha dropped", 0x112233}}},
        {"<sprite=1>3 <color=#010203><size=85%>x</color>",
         {{"Coins 3 ", std::nullopt}, {"x", 0x010203}}},
        // Colours that cannot be read keep the colour as it was; a stray close does nothing.
        {"<color=red>r</color></color>s", {{"rs", std::nullopt}}},
        {"<color=#12>short", {{"short", std::nullopt}}},
        {"a < b <color=#", {{"a < b <color=#", std::nullopt}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText::SplitColourRuns(c.m_Text), c.m_Runs) << c.m_Text;
    }
}

}  // namespace
