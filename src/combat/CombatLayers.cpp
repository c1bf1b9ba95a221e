#include "combat/CombatLayers.h"

#include "platform/OverlapWorld.h"

void CombatLayers::SetUpLayerCollisions() {
    platform::OverlapWorld& world = platform::OverlapWorld::Get();
    constexpr int kLayers[] = {kEnemy, kRange, kProjectile, kTrap};
    for (int a : kLayers) {
        for (int b : kLayers) {
            // Boulders roll over traps, so projectiles meet traps as well as enemies.
            const bool meets = (a == kEnemy) != (b == kEnemy) || (a == kProjectile && b == kTrap) ||
                               (a == kTrap && b == kProjectile);
            world.SetLayerCollision(a, b, meets);
        }
    }
}
