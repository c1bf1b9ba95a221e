#pragma once

#include "core/flow/LayerGuard.h"

#include <string>
#include <string_view>
#include <utility>

// What one press of a player's button came to: done, or refused with the reason the player
// reads, in the player's language. Every front end shows the same answer for the same press.
struct PressResult {
    bool m_IsDone = false;
    // Empty when done.
    std::string m_Reason;

    static PressResult Done() { return {true, {}}; }
    // Refused for the reason the "UI" table gives under a_Key.
    static PressResult Refused(std::string_view a_Key);
    // Refused for a reason the game has put into words already, such as a placement's error.
    static PressResult RefusedBecause(std::string a_Reason) { return {false, std::move(a_Reason)}; }

    friend bool operator==(const PressResult&, const PressResult&) = default;
};
