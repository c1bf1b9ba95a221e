/*
 * Checks with a table of texts that RichText::ToPlainText puts words for some sprite tags, drops
 * other tags and keeps a lone "<".
 */
#include <gtest/gtest.h>

#include "presentation/RichText.h"

namespace {

TEST(RichTextTest, IconsBecomeWordsAndOtherTagsGo) {
    struct Case {
        const char* m_Text;
        const char* m_Plain;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"<sprite=0>10 <sprite=1>3<size=85%>+1<size=100%>", "Lives 10 Coins 3+1"},
             {"Place <sprite=3>2", "Place Bridges 2"},
             {"<sprite=14>Highest Health", "Highest Health"},
             {"no tags", "no tags"},
             {"a < b", "a < b"},
             {"", ""},
         }) {
        // The source text is streamed, so a failure names its row.
        EXPECT_EQ(RichText::ToPlainText(c.m_Text), c.m_Plain) << c.m_Text;
    }
}

}  // namespace
