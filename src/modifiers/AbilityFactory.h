#pragma once

#include <memory>

class Ability;

// An ability record is plain data naming its class; the ability a run holds is made as that
// class, with the record's values copied in.
std::unique_ptr<Ability> MakeAbilityOfClass(const Ability& a_Record);
