/*
 * Fetches texts by key and replaces their placeholders, with the overloads for numbers converting
 * them and passing on to those for text.
 */
#include "presentation/UiStrings.h"

#include "platform/Localisation.h"
#include "presentation/RichText.h"

namespace UiStrings {

std::string Get(std::string_view a_Key) {
    return platform::Localisation::Get().GetString("UI", a_Key);
}

std::string Format(std::string_view a_Key, std::string_view a_X) {
    return RichText::ReplaceAll(Get(a_Key), "[X]", a_X);
}

std::string Format(std::string_view a_Key, std::string_view a_X, std::string_view a_Y) {
    // [X] is filled first and [Y] is then sought in the result, so a_X must not itself contain
    // "[Y]".
    return RichText::ReplaceAll(Format(a_Key, a_X), "[Y]", a_Y);
}

std::string Format(std::string_view a_Key, int a_X) {
    return Format(a_Key, std::to_string(a_X));
}

std::string Format(std::string_view a_Key, int a_X, int a_Y) {
    return Format(a_Key, std::to_string(a_X), std::to_string(a_Y));
}

}  // namespace UiStrings
