#pragma once

#include <memory>

class Reward;
namespace platform {
class Object;
}

// A reward template is plain data naming its class; a clone in a run is made as that class.
std::unique_ptr<Reward> MakeRewardOfClass(const Reward& a_Template);

// The clone made into the scene under a_Parent, created (named, content chosen) from a_Template.
Reward& CreateReward(const Reward& a_Template, platform::Object* a_Parent = nullptr);
