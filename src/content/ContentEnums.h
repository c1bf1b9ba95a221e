/*
 * Converts between enumeration values and the names written in content files. Each
 * CONTENT_ENUM_NAMES use specialises EnumNames with a kind and a table of name and value pairs,
 * and the NamedEnum concept admits just those enumerations that have such a table. The three
 * function templates at the end walk the same table, so parsing, printing and listing cannot
 * disagree. The board and combat lists are included midway because they need the macro, which is
 * undefined straight after them.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/Campaign.h"
#include "content/Rarity.h"
#include "core/DescriptionGameMode.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "modifiers/Challenge.h"
#include "modifiers/Encounter.h"
#include "modifiers/Guild.h"

// Content files name enumeration values by their names, so a file reads the way the game talks.
template <class E>
struct EnumName {
    // A view, not a copy: the tables below build it from string literals, which live as long as
    // the program, so the names returned by GetEnumName never dangle.
    std::string_view m_Name;
    E m_Value;
};

// Declared without a body, so an enumeration with no table leaves this type incomplete; NamedEnum
// then fails and the functions below refuse it at compile time.
template <class E>
struct EnumNames;

// Variadic because the commas inside each braced pair split it into separate macro arguments;
// __VA_ARGS__ puts them back together with their commas.
#define CONTENT_ENUM_NAMES(Type, Kind, ...)                                   \
    template <>                                                               \
    struct EnumNames<Type> {                                                  \
        static constexpr std::string_view kKind = Kind;                       \
        static constexpr EnumName<Type> kNames[] = {__VA_ARGS__};             \
    };

// An enumerator missing from its list still compiles, but files cannot name it and GetEnumName
// gives "?" for it.
CONTENT_ENUM_NAMES(Rarity, "rarity", {"Common", Rarity::Common}, {"Uncommon", Rarity::Uncommon},
                   {"Rare", Rarity::Rare}, {"Epic", Rarity::Epic},
                   {"Legendary", Rarity::Legendary})
CONTENT_ENUM_NAMES(TileGroup::Category, "tile group category",
                   {"Tower", TileGroup::Category::Tower}, {"Road", TileGroup::Category::Road},
                   {"Flag", TileGroup::Category::Flag}, {"Trap", TileGroup::Category::Trap},
                   {"Other", TileGroup::Category::Other})
CONTENT_ENUM_NAMES(Campaign::Type, "campaign type", {"BaseGame", Campaign::Type::BaseGame},
                   {"Archery", Campaign::Type::Archery},
                   {"BurningEmbers", Campaign::Type::BurningEmbers},
                   {"ArcaneSecrets", Campaign::Type::ArcaneSecrets},
                   {"Arboretum", Campaign::Type::Arboretum},
                   {"Progress", Campaign::Type::Progress},
                   {"TrainingGrounds", Campaign::Type::TrainingGrounds})
CONTENT_ENUM_NAMES(Guild::Type, "guild type", {"Founders", Guild::Type::Founders},
                   {"Architects", Guild::Type::Architects}, {"Merchants", Guild::Type::Merchants},
                   {"Carpenters", Guild::Type::Carpenters},
                   {"Cannoneers", Guild::Type::Cannoneers},
                   {"Pathfinders", Guild::Type::Pathfinders},
                   {"Students", Guild::Type::Students}, {"Engineers", Guild::Type::Engineers})
CONTENT_ENUM_NAMES(Challenge::Type, "challenge type", {"Positive", Challenge::Type::Positive},
                   {"Negative", Challenge::Type::Negative})
CONTENT_ENUM_NAMES(Encounter::Category, "encounter category", {"Wave", Encounter::Category::Wave},
                   {"BonusCards", Encounter::Category::BonusCards},
                   {"Event", Encounter::Category::Event}, {"Shop", Encounter::Category::Shop},
                   {"Newpath", Encounter::Category::Newpath},
                   {"Treasure", Encounter::Category::Treasure},
                   {"Relic", Encounter::Category::Relic}, {"None", Encounter::Category::None})
CONTENT_ENUM_NAMES(Slot::Type, "slot type", {"HighGround", Slot::Type::HighGround},
                   {"DigSite", Slot::Type::DigSite}, {"Quicksand", Slot::Type::Quicksand},
                   {"BuriedWisdom", Slot::Type::BuriedWisdom})
CONTENT_ENUM_NAMES(DescriptionGameMode::Type, "game mode",
                   {"Campaign", DescriptionGameMode::Type::Campaign},
                   {"Gauntlet", DescriptionGameMode::Type::Gauntlet},
                   {"Daily", DescriptionGameMode::Type::Daily},
                   {"Endless", DescriptionGameMode::Type::Endless},
                   {"EndlessSingleLane", DescriptionGameMode::Type::EndlessSingleLane})
CONTENT_ENUM_NAMES(DescriptionGameMode::Lanes, "lane mode",
                   {"Single", DescriptionGameMode::Lanes::Single},
                   {"Multi", DescriptionGameMode::Lanes::Multi})

#include "content/ContentEnumsBoard.h"
#include "content/ContentEnumsCombat.h"

#undef CONTENT_ENUM_NAMES

template <class E>
concept NamedEnum = requires { EnumNames<E>::kNames; };

// Matches the whole name with case, so "Rare" gives Rarity::Rare while "rare" and an empty text
// give nullopt.
template <NamedEnum E>
std::optional<E> ParseEnumName(std::string_view a_Name) {
    for (const EnumName<E>& entry : EnumNames<E>::kNames) {
        if (entry.m_Name == a_Name) {
            return entry.m_Value;
        }
    }
    return std::nullopt;
}

// "?" for a value outside the list.
template <NamedEnum E>
std::string_view GetEnumName(E a_Value) {
    for (const EnumName<E>& entry : EnumNames<E>::kNames) {
        // If two entries shared a value, the earlier one would give the name.
        if (entry.m_Value == a_Value) {
            return entry.m_Name;
        }
    }
    return "?";
}

// "Common, Uncommon, ..." for messages.
template <NamedEnum E>
std::string ListEnumNames() {
    std::string names;
    for (const EnumName<E>& entry : EnumNames<E>::kNames) {
        // Empty before the first name, so two names give "Single, Multi" with no comma at either
        // end.
        names += names.empty() ? "" : ", ";
        names += entry.m_Name;
    }
    return names;
}
