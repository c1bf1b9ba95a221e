#pragma once

#include <memory>

class Guild;

// A guild record is plain data naming its type; the guild a run plays is made as that type's
// class, with the record's values copied in.
std::unique_ptr<Guild> MakeGuildOfType(const Guild& a_Record);
