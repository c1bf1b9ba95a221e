#pragma once

#include <vector>

#include "modifiers/Encounter.h"
#include "platform/Handle.h"

// The encounters that offer reward cards: a free pick, a shop, relics. The cards are clones under
// the encounter, so they go with it.
class EncounterRewards : public Encounter {
public:
    PLATFORM_OBJECT(EncounterRewards)
    explicit EncounterRewards(const Encounter& a_Template) : Encounter(a_Template) {}

    static constexpr const char* kContinueKey = "Encounter_Button_Continue";
    static constexpr const char* kRefuseKey = "Encounter_Button_Refuse";

    std::vector<platform::Handle<Reward>> m_Rewards;
    std::vector<platform::Handle<Reward>> m_ChosenRewards;

    void OnCreated() override { CreateRewards(); }
    SceneHooks GetSceneHooks() const override { return {.m_Frame = true}; }
    // Ends an encounter that closes after the first choice once a card is taken and its tile
    // group, if any, is placed.
    void OnFrame(float a_FrameTime) override;

    // One button, which leaves: "Continue", or "Refuse" where taking a card is what ends it.
    std::vector<Button> GetButtons() const override;
    void PressButton(std::size_t a_Index) override;
    std::vector<Reward*> GetOfferedRewards() const override;

    virtual void CreateRewards() {}
    virtual void OnContinueButtonPressed() { OnCompleted(); }

protected:
    // A clone of a_Template joins the offer; a stack that ran empty offers nothing.
    Reward* Offer(const Reward* a_Template, bool a_IsPurchase = false);
    virtual bool IsRefusal() const { return false; }
};
