#pragma once

#include <string>
#include <vector>

#include "core/Resource.h"

struct Score;

// Sounds the resource rules ask for; how they sound is up to the listener.
enum class ResourceSound { CoinLost, CoinGained, LifeLost, LifeGained, BridgeGained };

// What resource changes tell the rest of the game. Every hook does nothing unless overridden, so
// each listener takes only what it serves:
// - the turn loop: OnGameOver (end the run as a defeat), OnLivesLost (the turn's loss counter),
//   OnResourceLost (every equipped artifact's OnResourceChanged, in equip order), GetRunScore;
// - the achievements: OnResourcesChanged;
// - the in-game screen: OnResourceDisplayChanged, OnRerollCostChanged;
// - feedback: OnFloatingMessage, OnResourceSound, OnLivesLost (camera shake, vignette).
// Listeners are registered for the whole process, so the wiring survives the resource manager
// being reset or recreated. A listener is dropped when it is freed, and a listener that is a
// destroyed scene object gets no more hooks. Hooks may change resources themselves, and may
// destroy scene objects (the resource manager included) through Scene::Destroy; they must not
// free objects at once (Scene::Clear, ResetEngine), because the change that raised them is still
// running.
class ResourceListener {
public:
    ResourceListener() = default;
    // A copy, such as a manager cloned from its template, starts unregistered.
    ResourceListener(const ResourceListener&) {}
    ResourceListener& operator=(const ResourceListener&) { return *this; }
    virtual ~ResourceListener();

    // Registered last: hooks are raised in registration order.
    void StartListeningToResources();
    void StopListeningToResources();
    bool IsListeningToResources() const;

    // The run's score record, answered by the run's owner; null outside a run. Asked again at
    // every use, so a score dropped inside a hook is never written to.
    virtual Score* GetRunScore() { return nullptr; }

    virtual void OnResourceDisplayChanged() {}
    virtual void OnResourcesChanged() {}
    // Losses only, with the amount the caller passed (negative).
    virtual void OnResourceLost(Resource /*a_Resource*/, int /*a_Amount*/) {}
    // A loss of lives that was not ignored; a_Amount is negative.
    virtual void OnLivesLost(int /*a_Amount*/) {}
    // The last life is gone. Raised once per fall to zero.
    virtual void OnGameOver() {}
    // Free skips changed, or amounts were set: the hand's skip cost may differ.
    virtual void OnRerollCostChanged() {}
    // Localised text, ready to show.
    virtual void OnFloatingMessage(const std::string& /*a_Text*/) {}
    virtual void OnResourceSound(ResourceSound /*a_Sound*/) {}

    // Raises a_Hook(listener) on every listener registered when the call starts that is still
    // registered and alive when its turn comes.
    template <class F>
    static void ForEach(F&& a_Hook) {
        const std::vector<ResourceListener*> listeners = Registry();
        for (ResourceListener* listener : listeners) {
            if (listener->IsListeningToResources() && !listener->IsDestroyedObject()) {
                a_Hook(*listener);
            }
        }
    }

    // The first live listener's answer; null when none has a score.
    static Score* FindRunScore();

private:
    static std::vector<ResourceListener*>& Registry();
    bool IsDestroyedObject() const;
};
