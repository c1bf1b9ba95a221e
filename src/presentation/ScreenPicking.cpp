/*
 * Converts between window pixels and world space for a perspective camera, and finds the object
 * under a pixel from grid data instead of colliders. A pick turns the pixel into a ray, the ray
 * into a ground point and that point into a cell, then asks the cell for one layer or for several
 * in turn. Only the ground cell counts, so an object's height has no effect on what is picked.
 * WorldToScreenPoint undoes ScreenPointToRay, so both must keep the same field of view, aspect and
 * y direction.
 */
#include "presentation/ScreenPicking.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/flow/GameManager.h"
#include "grid/GridManager.h"

namespace {

float PickingDot(platform::Vec3 a_A, platform::Vec3 a_B) {
    return a_A.x * a_B.x + a_A.y * a_B.y + a_A.z * a_B.z;
}

platform::Vec3 PickingNormalised(platform::Vec3 a_Vector) {
    const float length = std::sqrt(PickingDot(a_Vector, a_Vector));
    // A zero vector comes back unchanged, as dividing by its length would give NaN.
    return length > 0.0f ? a_Vector * (1.0f / length) : a_Vector;
}

float PickingTanHalfFieldOfView(const CameraView& a_View) {
    // Half the view's height at distance 1. A field of 30 degrees gives tan(15°), about 0.268.
    return std::tan(a_View.m_FieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

float PickingAspect(const CameraView& a_View) {
    return a_View.m_ScreenHeight > 0.0f ? a_View.m_ScreenWidth / a_View.m_ScreenHeight : 1.0f;
}

// Picked from the top down: the held group floats over everything else on its cells.
constexpr std::string_view kPickingLayerOrder[] = {pick_layers::kTileGroup, pick_layers::kStructure,
                                                   pick_layers::kSlot, pick_layers::kPickup};

}  // namespace

float GetLength(ScreenPoint a_Point) {
    return std::sqrt(a_Point.x * a_Point.x + a_Point.y * a_Point.y);
}

Ray ScreenPointToRay(const CameraView& a_View, ScreenPoint a_Point) {
    // At least one pixel, so a window without a size does not divide by zero.
    const float width = std::max(a_View.m_ScreenWidth, 1.0f);
    const float height = std::max(a_View.m_ScreenHeight, 1.0f);
    // Maps pixels to the range -1 to 1, with y flipped because pixels grow downwards. On 1280 by
    // 720, the pixel (960, 180) gives 0.5 and 0.5; the centre gives 0 and 0, which is the forward
    // axis itself.
    const float ndcX = 2.0f * a_Point.x / width - 1.0f;
    const float ndcY = 1.0f - 2.0f * a_Point.y / height;
    const float tanHalf = PickingTanHalfFieldOfView(a_View);
    const platform::Vec3 direction = a_View.m_Forward +
                                     a_View.m_Right * (ndcX * tanHalf * PickingAspect(a_View)) +
                                     a_View.m_Up * (ndcY * tanHalf);
    return {a_View.m_Position, PickingNormalised(direction)};
}

std::optional<ScreenPoint> WorldToScreenPoint(const CameraView& a_View, platform::Vec3 a_World) {
    const platform::Vec3 offset = a_World - a_View.m_Position;
    const float depth = PickingDot(offset, a_View.m_Forward);
    // Depth is measured along the forward axis and divides below, so zero must be turned away too.
    // Written as a negation, the test also rejects NaN.
    if (!(depth > 0.0f)) {
        return std::nullopt;
    }
    const float tanHalf = PickingTanHalfFieldOfView(a_View);
    const float ndcX =
        PickingDot(offset, a_View.m_Right) / (depth * tanHalf * PickingAspect(a_View));
    const float ndcY = PickingDot(offset, a_View.m_Up) / (depth * tanHalf);
    // The reverse of the mapping in ScreenPointToRay: 0.5 and 0.5 on 1280 by 720 lead back to
    // (960, 180).
    return ScreenPoint{(ndcX + 1.0f) * 0.5f * a_View.m_ScreenWidth,
                       (1.0f - ndcY) * 0.5f * a_View.m_ScreenHeight};
}

std::optional<platform::Vec3> IntersectGroundPlane(const Ray& a_Ray, float a_Length) {
    // Past this test the direction's y is below zero and the origin is on or above the ground, so
    // the division is valid and the distance is not negative. The negated comparisons reject NaN
    // as well.
    if (!(a_Ray.m_Direction.y < 0.0f) || !(a_Ray.m_Origin.y >= 0.0f)) {
        return std::nullopt;
    }
    // The direction has unit length, so this is a distance in world units and can be compared with
    // a_Length. From height 10 with a direction y of -0.5 it is 20.
    const float distance = -a_Ray.m_Origin.y / a_Ray.m_Direction.y;
    if (!(distance <= a_Length)) {
        return std::nullopt;
    }
    platform::Vec3 point = a_Ray.m_Origin + a_Ray.m_Direction * distance;
    // Rounding can leave y slightly off the plane, so it is set exactly.
    point.y = 0.0f;
    return point;
}

platform::Object* GridScreenPicker::PickObject(
    const CameraView& a_View, ScreenPoint a_Point,
    const std::vector<std::string>& a_ExcludedLayers) const {
    const std::optional<GridPosition> cell = PickCell(a_View, a_Point);
    if (!cell) {
        return nullptr;
    }
    // An excluded layer is skipped, not treated as a blocker, so a lower layer on the same cell
    // can still answer. Excluding a layer that is not in kPickingLayerOrder changes nothing.
    for (const std::string_view layer : kPickingLayerOrder) {
        if (std::find(a_ExcludedLayers.begin(), a_ExcludedLayers.end(), layer) !=
            a_ExcludedLayers.end()) {
            continue;
        }
        if (platform::Object* object = FindOnCell(*cell, layer)) {
            return object;
        }
    }
    return nullptr;
}

platform::Object* GridScreenPicker::PickLayer(const CameraView& a_View, ScreenPoint a_Point,
                                              std::string_view a_Layer) const {
    const std::optional<GridPosition> cell = PickCell(a_View, a_Point);
    return cell ? FindOnCell(*cell, a_Layer) : nullptr;
}

std::optional<GridPosition> GridScreenPicker::PickCell(const CameraView& a_View,
                                                       ScreenPoint a_Point) {
    const std::optional<platform::Vec3> ground =
        IntersectGroundPlane(ScreenPointToRay(a_View, a_Point));
    if (!ground) {
        return std::nullopt;
    }
    return GridManager::WorldToGridPosition(*ground);
}

platform::Object* GridScreenPicker::FindOnCell(GridPosition a_Cell, std::string_view a_Layer) {
    // A menu has no island: asking must not make one.
    if (a_Layer == pick_layers::kTileGroup) {
        if (!GameManager::HasInstance()) {
            return nullptr;
        }
        TileGroup* group = GameManager::Instance().m_TileGroupToBePlaced.Get();
        if (!group) {
            return nullptr;
        }
        // The held group covers a cell for each of its tiles, and a hit on one of them returns the
        // whole group.
        for (std::size_t index = 0; index < group->m_Tiles.size(); ++index) {
            if (group->GetTileCell(index) == a_Cell) {
                return group;
            }
        }
        return nullptr;
    }
    if (!GridManager::HasInstance()) {
        return nullptr;
    }
    const GridManager& grid = GridManager::Instance();
    if (a_Layer == pick_layers::kStructure) {
        return grid.GetTileByPosition(a_Cell);
    }
    if (a_Layer == pick_layers::kSlot) {
        return grid.GetSlotAtPosition(a_Cell);
    }
    if (a_Layer == pick_layers::kPickup) {
        return grid.GetPickupByPosition(a_Cell);
    }
    // Range, CameraBounds and UI end up here, as does an unknown layer name.
    return nullptr;
}
