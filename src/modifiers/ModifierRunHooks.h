#pragma once

#include "core/RunHooks.h"

// The turn loop's view of the challenges, the guild's perks and the ability, answered by their
// managers. The achievements keep the do-nothing base for now.
class ModifierRunHooks : public RunModifierHooks {
public:
    void CreateAllUnlockedChallenges() override;
    void CreateDailyModeModifierChallenges() override;
    void OnChallengesStartNewGame() override;
    void OnChallengesBeginTurn() override;
    void OnChallengesTilePlaced(Tile& a_Tile) override;
    void OnChallengesEnemySpawned(Enemy& a_Enemy) override;
    void OnChallengesEnemyKilled(Enemy& a_Enemy) override;
    void OnGuildBeginTurn(Guild& a_Guild, bool a_IsFirstTurn) override;
    void OnGuildLostLifeFromEnemy() override;
    void EquipAbility(const Ability& a_Template) override;
    void OnAbilityEndWave() override;
    void DestroyRunTemplateManagers() override;
};
