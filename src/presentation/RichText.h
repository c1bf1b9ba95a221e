#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <string_view>

// The game's texts carry inline markup for icons and sizes ("<sprite=1>12", "<size=85%>").
// Front ends without icon fonts show the plain form: icons as short words, other tags dropped.
namespace RichText {

std::string ToPlainText(std::string_view a_Text);
// a_Text with every a_Placeholder ("[X]") replaced by a_Value.
std::string ReplaceAll(std::string a_Text, std::string_view a_Placeholder,
                       std::string_view a_Value);

}  // namespace RichText
