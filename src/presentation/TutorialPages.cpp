/*
 * Builds the string table keys of the tutorial pages and fetches their texts. Title and text both
 * go through TutorialString, which sets the page's key between a common prefix and a suffix.
 */
#include "presentation/TutorialPages.h"

#include "platform/Localisation.h"
#include "presentation/RichText.h"

namespace {

std::string TutorialString(TutorialPage a_Page, const char* a_Part) {
    // For the Build page and "_Title" this asks for "Tutorial_Build_Title".
    return platform::Localisation::Get().GetString(
        "Tutorial", std::string("Tutorial_") + TutorialPages::GetPageKey(a_Page) + a_Part);
}

}  // namespace

namespace TutorialPages {

// These words are parts of table keys, not display text, so changing one means changing the
// table's keys with it.
const char* GetPageKey(TutorialPage a_Page) {
    switch (a_Page) {
        case TutorialPage::Objective:
            return "Objective";
        case TutorialPage::Build:
            return "Build";
        case TutorialPage::Cards:
            return "Cards";
        case TutorialPage::Waves:
            return "Waves";
        case TutorialPage::Income:
            return "Income";
        case TutorialPage::Bridges:
            return "Bridges";
        case TutorialPage::Bombs:
            return "Bombs";
        case TutorialPage::CardAdvancement:
            return "CardAdvancement";
        case TutorialPage::MoveRotate:
            return "MoveRotate";
        case TutorialPage::Tips:
            return "Tips";
    }
    return "";
}

std::string GetTitle(TutorialPage a_Page) {
    return TutorialString(a_Page, "_Title");
}

std::string GetText(TutorialPage a_Page) {
    return TutorialString(a_Page, "_Text");
}

std::string FormatPageCounter(std::size_t a_Index, std::size_t a_Count) {
    std::string counter =
        platform::Localisation::Get().GetString("Tutorial", "Tutorial_PageCounter");
    // The index counts from 0 and the reader from 1: index 1 of 3 fills in 2 and 3.
    counter = RichText::ReplaceAll(counter, "[X]", std::to_string(a_Index + 1));
    return RichText::ReplaceAll(counter, "[Y]", std::to_string(a_Count));
}

}  // namespace TutorialPages
