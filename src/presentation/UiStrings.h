#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <string_view>

// Texts of the "UI" string table, their [X] and [Y] filled in. One table look-up each, so the
// window may ask every frame.
namespace UiStrings {

std::string Get(std::string_view a_Key);
std::string Format(std::string_view a_Key, std::string_view a_X);
std::string Format(std::string_view a_Key, std::string_view a_X, std::string_view a_Y);
std::string Format(std::string_view a_Key, int a_X);
std::string Format(std::string_view a_Key, int a_X, int a_Y);

}  // namespace UiStrings
