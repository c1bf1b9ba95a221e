#pragma once

#include "core/flow/LayerGuard.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grid/GridPosition.h"
#include "platform/Object.h"
#include "platform/Transform.h"

// Pixels on the window, from its top-left corner, y growing downwards.
struct ScreenPoint {
    float x = 0.0f;
    float y = 0.0f;

    friend ScreenPoint operator+(ScreenPoint a_A, ScreenPoint a_B) {
        return {a_A.x + a_B.x, a_A.y + a_B.y};
    }
    friend ScreenPoint operator-(ScreenPoint a_A, ScreenPoint a_B) {
        return {a_A.x - a_B.x, a_A.y - a_B.y};
    }
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

float GetLength(ScreenPoint a_Point);

// A perspective camera as the picking sees it. The axes are unit length and at right angles.
struct CameraView {
    platform::Vec3 m_Position;
    platform::Vec3 m_Forward{0.0f, 0.0f, 1.0f};
    platform::Vec3 m_Up{0.0f, 1.0f, 0.0f};
    platform::Vec3 m_Right{1.0f, 0.0f, 0.0f};
    // Vertical, in degrees.
    float m_FieldOfView = 30.0f;
    float m_ScreenWidth = 1280.0f;
    float m_ScreenHeight = 720.0f;
};

struct Ray {
    platform::Vec3 m_Origin;
    // Unit length.
    platform::Vec3 m_Direction;
};

// How far a pick reaches.
inline constexpr float kPickRayLength = 1000.0f;

Ray ScreenPointToRay(const CameraView& a_View, ScreenPoint a_Point);
// None for a point behind the camera.
std::optional<ScreenPoint> WorldToScreenPoint(const CameraView& a_View, platform::Vec3 a_World);
// Where the ray meets the ground plane y = 0 within its reach; none when it goes up, runs level
// or lands farther away.
std::optional<platform::Vec3> IntersectGroundPlane(const Ray& a_Ray,
                                                   float a_Length = kPickRayLength);

// The layers a pick tells apart. The scene pick never sees the last three.
namespace pick_layers {
inline constexpr std::string_view kTileGroup = "TileGroup";  // the group being placed
inline constexpr std::string_view kStructure = "Structure";  // placed tiles
inline constexpr std::string_view kSlot = "Slot";
inline constexpr std::string_view kPickup = "Pickup";
inline constexpr std::string_view kRange = "Range";
inline constexpr std::string_view kCameraBounds = "CameraBounds";
inline constexpr std::string_view kUi = "UI";
}  // namespace pick_layers

// Answers what stands under a screen point. The front end may bring its own (real colliders);
// the game's default looks on the grid.
class ScreenPicker {
public:
    virtual ~ScreenPicker() = default;
    // The first object along the ray on a layer that is not excluded; null for none.
    virtual platform::Object* PickObject(
        const CameraView& a_View, ScreenPoint a_Point,
        const std::vector<std::string>& a_ExcludedLayers) const = 0;
    // The object of one layer under the point; null for none.
    virtual platform::Object* PickLayer(const CameraView& a_View, ScreenPoint a_Point,
                                        std::string_view a_Layer) const = 0;
};

// Picks on the island: the ray meets the ground, the cell it lands in is asked layer by layer,
// from the top down: the group being placed (it floats above the rest), placed tiles, slots,
// pickups.
class GridScreenPicker : public ScreenPicker {
public:
    platform::Object* PickObject(const CameraView& a_View, ScreenPoint a_Point,
                                 const std::vector<std::string>& a_ExcludedLayers) const override;
    platform::Object* PickLayer(const CameraView& a_View, ScreenPoint a_Point,
                                std::string_view a_Layer) const override;

    // The cell under the point; none when the ray misses the ground.
    static std::optional<GridPosition> PickCell(const CameraView& a_View, ScreenPoint a_Point);
    // What a layer has on a cell; null for none or for a layer the grid does not hold.
    static platform::Object* FindOnCell(GridPosition a_Cell, std::string_view a_Layer);
};
