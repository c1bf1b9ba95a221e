/*
 * Supplies the name tables for enemies, debuffs, ranges, projectiles, traps and towers. Each table
 * is a specialisation of EnumNames, so ParseEnumName, GetEnumName and ListEnumNames work on these
 * enumerations with no further code. The header leans on its includer: EnumNames, EnumName and
 * CONTENT_ENUM_NAMES must already be in view, and ContentEnums.h undefines the macro just after
 * including it. Code that wants these names should therefore include ContentEnums.h, since
 * including this header first would leave the macro unknown. The combat headers are pulled in here
 * because a table needs the full enumeration, nested in its type.
 */
#pragma once

// The names of the combat enumerations; included by ContentEnums.h inside its list.

#include "combat/DescriptionDebuff.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/Range.h"
#include "combat/TowerTemplate.h"
#include "combat/Trap.h"

// The text on the left is what files must spell, and the value on the right is what the game
// receives; in these tables the two agree, down to class names such as "EnemyArmored" that carry
// their prefix. Changing a text makes files that still use the old one fail to parse, whereas
// renaming an enumerator leaves the files alone. For example
// ParseEnumName<Enemy::Class>("EnemyBlink") gives Enemy::Class::EnemyBlink, while "Blink" gives
// nullopt. The order of the pairs shows in ListEnumNames, which lists them as they stand.
CONTENT_ENUM_NAMES(Enemy::Type, "enemy type", {"Envoy", Enemy::Type::Envoy},
                   {"Agent", Enemy::Type::Agent}, {"Raider", Enemy::Type::Raider},
                   {"Rogue", Enemy::Type::Rogue}, {"Fanatic", Enemy::Type::Fanatic},
                   {"Courier", Enemy::Type::Courier}, {"Warden", Enemy::Type::Warden},
                   {"Giant", Enemy::Type::Giant}, {"Squire", Enemy::Type::Squire})
CONTENT_ENUM_NAMES(Enemy::Class, "enemy class", {"Enemy", Enemy::Class::Enemy},
                   {"EnemyArmored", Enemy::Class::EnemyArmored},
                   {"EnemyBlink", Enemy::Class::EnemyBlink},
                   {"EnemyFlying", Enemy::Class::EnemyFlying},
                   {"EnemyHealing", Enemy::Class::EnemyHealing},
                   {"EnemyPhasing", Enemy::Class::EnemyPhasing},
                   {"EnemyShield", Enemy::Class::EnemyShield},
                   {"EnemySpeedup", Enemy::Class::EnemySpeedup})
CONTENT_ENUM_NAMES(DescriptionDebuff::Type, "debuff type",
                   {"Poison", DescriptionDebuff::Type::Poison},
                   {"Ice", DescriptionDebuff::Type::Ice}, {"Gold", DescriptionDebuff::Type::Gold})
CONTENT_ENUM_NAMES(Range::Class, "range class", {"Range", Range::Class::Range},
                   {"RangeCompound", Range::Class::RangeCompound})
CONTENT_ENUM_NAMES(Range::TargetingMode, "targeting mode",
                   {"LowestHealth", Range::TargetingMode::LowestHealth},
                   {"HighestHealth", Range::TargetingMode::HighestHealth})
CONTENT_ENUM_NAMES(Projectile::Class, "projectile class",
                   {"ProjectileHoming", Projectile::Class::ProjectileHoming},
                   {"ProjectileCurving", Projectile::Class::ProjectileCurving},
                   {"ProjectileCannonball", Projectile::Class::ProjectileCannonball},
                   {"ProjectileMortar", Projectile::Class::ProjectileMortar},
                   {"ProjectileBallista", Projectile::Class::ProjectileBallista},
                   {"ProjectileCannonballExplosion",
                    Projectile::Class::ProjectileCannonballExplosion},
                   {"ProjectileBoulder", Projectile::Class::ProjectileBoulder},
                   {"ProjectileOrb", Projectile::Class::ProjectileOrb},
                   {"ProjectileLink", Projectile::Class::ProjectileLink})
CONTENT_ENUM_NAMES(Trap::Class, "trap class", {"TrapDebuff", Trap::Class::TrapDebuff},
                   {"TrapIce", Trap::Class::TrapIce}, {"TrapFire", Trap::Class::TrapFire},
                   {"TrapSpikes", Trap::Class::TrapSpikes})
CONTENT_ENUM_NAMES(TowerTemplate::Class, "tower class",
                   {"TileTowerProjectile", TowerTemplate::Class::TileTowerProjectile},
                   {"TileTowerAmmo", TowerTemplate::Class::TileTowerAmmo},
                   {"TileTowerAdjacentPower", TowerTemplate::Class::TileTowerAdjacentPower},
                   {"TileTowerAdjacentRangeIncrease",
                    TowerTemplate::Class::TileTowerAdjacentRangeIncrease},
                   {"TileTowerBallista", TowerTemplate::Class::TileTowerBallista},
                   {"TileTowerBeam", TowerTemplate::Class::TileTowerBeam},
                   {"TileTowerBlooming", TowerTemplate::Class::TileTowerBlooming},
                   {"TileTowerBoulder", TowerTemplate::Class::TileTowerBoulder},
                   {"TileTowerCannon", TowerTemplate::Class::TileTowerCannon},
                   {"TileTowerCluster", TowerTemplate::Class::TileTowerCluster},
                   {"TileTowerFlame", TowerTemplate::Class::TileTowerFlame},
                   {"TileTowerLink", TowerTemplate::Class::TileTowerLink},
                   {"TileTowerLinkHybrid", TowerTemplate::Class::TileTowerLinkHybrid},
                   {"TileTowerOrb", TowerTemplate::Class::TileTowerOrb},
                   {"TileTowerScaffold", TowerTemplate::Class::TileTowerScaffold},
                   {"TileTowerTech", TowerTemplate::Class::TileTowerTech},
                   {"TileTowerTimed", TowerTemplate::Class::TileTowerTimed})
CONTENT_ENUM_NAMES(TowerTemplate::ConnectionType, "connection type",
                   {"Adjacent", TowerTemplate::ConnectionType::Adjacent},
                   {"Surrounding", TowerTemplate::ConnectionType::Surrounding},
                   {"Connected", TowerTemplate::ConnectionType::Connected})
