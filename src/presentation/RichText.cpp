/*
 * Reduces marked-up text to plain words and fills placeholders in a text.
 */
#include "presentation/RichText.h"

#include <charconv>

namespace {

// The icons the texts use, by their sprite number.
std::string_view IconWord(int a_Sprite) {
    // Most words end in a space because the number follows the icon directly: "<sprite=1>12"
    // becomes "Coins 12".
    switch (a_Sprite) {
        case 0:
            return "Lives ";
        case 1:
            return "Coins ";
        case 2:
            return "Wave ";
        case 3:
            return "Bridges ";
        case 5:
            return "Mana ";
        case 6:
            // The gauntlet's challenge level, written "<sprite=6> 3".
            return "Level";
        case 8:
            return "Bombs ";
        case 9:
            return "Blueprints ";
        default:
            return "";
    }
}

}  // namespace

std::string RichText::ToPlainText(std::string_view a_Text) {
    std::string plain;
    std::size_t at = 0;
    while (at < a_Text.size()) {
        const std::size_t open = a_Text.find('<', at);
        const std::size_t close = open == std::string_view::npos ? open : a_Text.find('>', open);
        // No complete tag is left, so the rest is kept as it stands, even a lone '<'.
        if (close == std::string_view::npos) {
            plain.append(a_Text.substr(at));
            break;
        }
        plain.append(a_Text.substr(at, open - at));
        const std::string_view tag = a_Text.substr(open + 1, close - open - 1);
        constexpr std::string_view kSprite = "sprite=";
        if (tag.substr(0, kSprite.size()) == kSprite) {
            // Stays -1 when no number can be read, which IconWord turns into an empty word.
            int sprite = -1;
            const std::string_view number = tag.substr(kSprite.size());
            std::from_chars(number.data(), number.data() + number.size(), sprite);
            plain.append(IconWord(sprite));
        }
        at = close + 1;
    }
    return plain;
}

std::string RichText::ReplaceAll(std::string a_Text, std::string_view a_Placeholder,
                                 std::string_view a_Value) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (a_Placeholder.empty()) {
        return a_Text;
    }
    // The search resumes after the inserted value, so a value that itself contains the
    // placeholder, such as "[X]!" for "[X]", is not replaced again.
    for (std::size_t at = a_Text.find(a_Placeholder); at != std::string::npos;
         at = a_Text.find(a_Placeholder, at + a_Value.size())) {
        a_Text.replace(at, a_Placeholder.size(), a_Value);
    }
    return a_Text;
}
