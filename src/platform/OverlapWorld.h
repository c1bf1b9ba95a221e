#pragma once

#include <cstdint>

#include "platform/Handle.h"
#include "platform/Transform.h"

namespace platform {

class Object;

// An axis-aligned box, relative to its owner's position.
struct Box {
    Vec3 m_Center;
    Vec3 m_HalfExtents{0.5f, 0.5f, 0.5f};
};

using VolumeId = std::uint32_t;
inline constexpr VolumeId kNoVolume = 0;

// What a volume's owner hears in OnOverlapBegin / OnOverlapEnd.
struct Overlap {
    VolumeId m_Self = kNoVolume;
    VolumeId m_Other = kNoVolume;
    Handle<Object> m_OtherOwner;
    int m_OtherLayer = 0;
};

// Trigger volumes and their overlap events; see OverlapWorld.cpp for the rules.
class OverlapWorld {
public:
    static OverlapWorld& Get();

    VolumeId AddVolume(Object& a_Owner, Box a_Box, int a_Layer, bool a_Enabled = true);
    void RemoveVolume(VolumeId a_Volume);
    void SetEnabled(VolumeId a_Volume, bool a_Enabled);
    bool IsEnabled(VolumeId a_Volume) const;
    void SetBox(VolumeId a_Volume, Box a_Box);
    void SetLayerCollision(int a_LayerA, int a_LayerB, bool a_Collide);

    // After all fixed-step updates: reads owner positions and raises begin and end events.
    void RunPhysicsPass();
    void Clear();
};

}  // namespace platform
