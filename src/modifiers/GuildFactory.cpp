/*
 * Picks the class for a guild record, so that the virtual calls on the returned Guild reach that
 * type's perk. Some class names differ from their type: Founders become GuildBuilders, Merchants
 * GuildTraders and Cannoneers GuildBombardiers.
 */
#include "modifiers/GuildFactory.h"

#include "modifiers/GuildClasses.h"

std::unique_ptr<Guild> MakeGuildOfType(const Guild& a_Record) {
    using Type = Guild::Type;
    switch (a_Record.m_GuildType) {
        case Type::Founders:
            return std::make_unique<GuildBuilders>(a_Record);
        case Type::Architects:
            return std::make_unique<GuildArchitects>(a_Record);
        case Type::Merchants:
            return std::make_unique<GuildTraders>(a_Record);
        case Type::Carpenters:
            // No perk: the plain guild.
            return std::make_unique<Guild>(a_Record);
        case Type::Cannoneers:
            return std::make_unique<GuildBombardiers>(a_Record);
        case Type::Pathfinders:
            return std::make_unique<GuildPathfinders>(a_Record);
        case Type::Students:
            return std::make_unique<GuildStudents>(a_Record);
        case Type::Engineers:
            return std::make_unique<GuildEngineers>(a_Record);
    }
    // Reached only when the record holds a number outside the enum; the result is then a guild
    // without a perk, never null.
    return std::make_unique<Guild>(a_Record);
}
