#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <string>
#include <string_view>

// A fingerprint of the run as a save holds it: resources, the island, the hand, the draw piles,
// the seeded streams, the score and the stats. Two runs that played the same are equal here on
// every machine, so a replay or a bot can be checked by one number. Parts whose manager does not
// exist read as "none" and are not created.
namespace GameStateHash {

// One line per entry, each list in its own order (never by address); the hash is taken over this,
// and tests compare it line by line when two hashes differ.
std::string DescribeGameState();

// 64-bit FNV-1a over the bytes.
std::uint64_t HashText(std::string_view a_Text);
std::uint64_t HashGameState();

// Sixteen lower-case hex digits.
std::string FormatHash(std::uint64_t a_Hash);

}  // namespace GameStateHash
