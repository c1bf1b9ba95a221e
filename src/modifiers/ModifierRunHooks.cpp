/*
 * Routes the turn loop's events to the challenge manager, the ability manager and the run's guild.
 * The manager calls are plain forwards to singletons fetched on each call. Guild events are
 * virtual calls on the guild object, so its class decides what happens.
 */
#include "modifiers/ModifierRunHooks.h"

#include "core/RunServices.h"
#include "modifiers/AbilityManager.h"
#include "modifiers/ChallengeManager.h"

void ModifierRunHooks::CreateAllUnlockedChallenges() {
    ChallengeManager::Instance().CreateAllUnlockedChallenges();
}

void ModifierRunHooks::CreateDailyModeModifierChallenges() {
    ChallengeManager::Instance().CreateDailyModeModifierChallenges();
}

void ModifierRunHooks::OnChallengesStartNewGame() {
    ChallengeManager::Instance().OnStartNewGame();
}

void ModifierRunHooks::OnChallengesBeginTurn() {
    ChallengeManager::Instance().OnBeginTurn();
}

void ModifierRunHooks::OnChallengesTilePlaced(Tile& a_Tile) {
    ChallengeManager::Instance().OnTilePlaced(a_Tile);
}

void ModifierRunHooks::OnChallengesEnemySpawned(Enemy& a_Enemy) {
    ChallengeManager::Instance().OnEnemySpawned(a_Enemy);
}

void ModifierRunHooks::OnChallengesEnemyKilled(Enemy& a_Enemy) {
    ChallengeManager::Instance().OnEnemyKilled(a_Enemy);
}

// The caller supplies the guild here, whereas OnGuildLostLifeFromEnemy looks it up from the
// running game.
void ModifierRunHooks::OnGuildBeginTurn(Guild& a_Guild, bool a_IsFirstTurn) {
    a_Guild.OnBeginTurn(a_IsFirstTurn);
}

void ModifierRunHooks::OnGuildLostLifeFromEnemy() {
    // Without a guild in the game the event is dropped.
    if (Guild* guild = RunServices::Get().GetGame().GetGuild()) {
        guild->OnLostLifeFromEnemy();
    }
}

void ModifierRunHooks::EquipAbility(const Ability& a_Template) {
    AbilityManager::Instance().EquipAbility(a_Template);
}

void ModifierRunHooks::OnAbilityEndWave() {
    AbilityManager::Instance().OnEndWave();
}

// Destroys both singletons, so no reference taken from their Instance() may be used after this
// call.
void ModifierRunHooks::DestroyRunTemplateManagers() {
    AbilityManager::DestroyInstance();
    ChallengeManager::DestroyInstance();
}
