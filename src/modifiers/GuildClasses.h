#pragma once

#include "modifiers/Guild.h"

// The guilds' classes, one per guild type but the Carpenters', who play as the plain Guild: they
// have no perk of their own. Each is made from its record with the record's values copied in.

// The Architects: a bridge at every turn start but the first.
class GuildArchitects : public Guild {
public:
    PLATFORM_OBJECT(GuildArchitects)
    explicit GuildArchitects(const Guild& a_Record) : Guild(a_Record) {}

    void OnBeginTurn(bool a_IsFirstTurn) override;
};

// The Cannoneers: their gains turn into bombs where resources change, not here.
class GuildBombardiers : public Guild {
public:
    PLATFORM_OBJECT(GuildBombardiers)
    explicit GuildBombardiers(const Guild& a_Record) : Guild(a_Record) {}
};

// The Founders: a life back at the turn start of every tenth wave.
class GuildBuilders : public Guild {
public:
    PLATFORM_OBJECT(GuildBuilders)
    explicit GuildBuilders(const Guild& a_Record) : Guild(a_Record) {}

    static constexpr int kLifeEveryWaves = 10;

    void OnBeginTurn(bool a_IsFirstTurn) override;
};

// The Engineers: their blueprint is always open, made again once the last one is gone.
class GuildEngineers : public Guild {
public:
    PLATFORM_OBJECT(GuildEngineers)
    explicit GuildEngineers(const Guild& a_Record) : Guild(a_Record) {}

    void OnBeginTurn(bool a_IsFirstTurn) override;
};

class GuildPathfinders : public Guild {
public:
    PLATFORM_OBJECT(GuildPathfinders)
    explicit GuildPathfinders(const Guild& a_Record) : Guild(a_Record) {}
};

class GuildStudents : public Guild {
public:
    PLATFORM_OBJECT(GuildStudents)
    explicit GuildStudents(const Guild& a_Record) : Guild(a_Record) {}
};

// The Merchants: no income, but a coin on a free cell every turn while fewer than ten lie about.
class GuildTraders : public Guild {
public:
    PLATFORM_OBJECT(GuildTraders)
    explicit GuildTraders(const Guild& a_Record) : Guild(a_Record) {}

    static constexpr int kMaxCoinsOnIsland = 10;

    void OnBeginTurn(bool a_IsFirstTurn) override;
};
