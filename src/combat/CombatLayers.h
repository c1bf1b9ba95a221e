#pragma once

// Overlap layers of the fight. Ranges, trigger projectiles and traps listen for enemies only;
// enemies never meet each other, nor do ranges, so the physics pass skips those pairs.
namespace CombatLayers {

inline constexpr int kEnemy = 1;
inline constexpr int kRange = 2;
inline constexpr int kProjectile = 3;
inline constexpr int kTrap = 4;

// Sets which layers meet; cheap, and safe to call before every volume is added (an engine reset
// restores the defaults).
void SetUpLayerCollisions();

}  // namespace CombatLayers
