/*
 * Turns resource hooks into strings that tests compare with an expected list. Hooks append to
 * m_Events in the order they arrive, while floating messages go to m_Messages and so lose their
 * place among the rest. Tests build a loss entry with the same Lost function as the recorder, so
 * both sides agree on its form.
 */
#pragma once

#include <string>
#include <vector>

#include "core/Resource.h"
#include "core/ResourceListener.h"
#include "core/Score.h"

// The log line of an artifact-facing loss.
inline std::string Lost(Resource a_Resource, int a_Amount) {
    return "lost " + std::to_string(static_cast<int>(a_Resource)) + " " + std::to_string(a_Amount);
}

// Writes every resource hook into one log, in the order raised, and answers with a score.
class ResourceRecorder : public ResourceListener {
public:
    Score* GetRunScore() override { return m_Score; }

    void OnResourceDisplayChanged() override { m_Events.push_back("display"); }
    void OnResourcesChanged() override { m_Events.push_back("resources"); }
    void OnResourceLost(Resource a_Resource, int a_Amount) override {
        m_Events.push_back(Lost(a_Resource, a_Amount));
    }
    void OnLivesLost(int a_Amount) override {
        m_Events.push_back("lives lost " + std::to_string(a_Amount));
    }
    void OnGameOver() override { m_Events.push_back("game over"); }
    void OnRerollCostChanged() override { m_Events.push_back("reroll"); }
    void OnFloatingMessage(const std::string& a_Text) override { m_Messages.push_back(a_Text); }
    void OnResourceSound(ResourceSound a_Sound) override {
        // Indexed by the value of ResourceSound, so the names must follow the order of that enum.
        static constexpr const char* kNames[] = {"coin lost", "coin gained", "life lost",
                                                 "life gained", "bridge gained"};
        m_Events.push_back(std::string("sound ") + kNames[static_cast<int>(a_Sound)]);
    }

    void Clear() {
        m_Events.clear();
        m_Messages.clear();
    }

    // Not owned; null answers as if no run were going on.
    Score* m_Score = nullptr;
    std::vector<std::string> m_Events;
    std::vector<std::string> m_Messages;
};
