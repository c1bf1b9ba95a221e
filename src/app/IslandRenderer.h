#pragma once

#include "app/Gl.h"
#include "app/Meshes.h"
#include "app/RenderMath.h"
#include "presentation/HeldGroupJiggle.h"
#include "presentation/HeldGroupPreview.h"

class Enemy;
class ViewCamera;
class Pickup;
class Tile;
class TileTower;

// Draws the island as it stands: sea, ground, roads, buildings, crystals, slots, pickups, traps,
// the group being placed, enemies with their health, projectiles in flight and the range of the
// tower the player points at. Every kind has its own shape, not only its own colour.
class IslandRenderer {
public:
    bool Create();
    void Destroy();

    // a_HighlightedTower: the tower whose range is shown (hovered or selected), or null.
    void Draw(const ViewCamera& a_Camera, const TileTower* a_HighlightedTower);

private:
    struct Colour {
        float r, g, b, a;
    };

    void DrawShape(MeshShape a_Shape, platform::Vec3 a_Position, platform::Vec3 a_Scale,
                   Colour a_Colour, float a_YawRadians = 0.0f);
    void DrawGround();
    void DrawTile(const Tile& a_Tile, float a_Lift, const Colour* a_Tint);
    void DrawRoad(const Tile& a_Tile, platform::Vec3 a_Base, Colour a_Colour);
    void DrawHeldGroup();
    // Plates over covered cells; those holding road stand out, so the road reached reads.
    void DrawCoveredCells(const std::vector<HeldGroupPreview::Cell>& a_Cells);
    void DrawMarkers();
    // How a pickup is drawn: its shape, lift above the ground, size and colour.
    struct PickupLook {
        MeshShape m_Shape;
        platform::Vec3 m_Lift;
        platform::Vec3 m_Scale;
        Colour m_Colour;
    };
    static PickupLook GetPickupLook(const Pickup& a_Pickup);
    // The cells of the blueprint just completed, lit for a moment.
    void DrawBlueprintHighlight(double a_Now);
    // How an enemy of its class is drawn: its shape, size, lift above the road and colour.
    struct EnemyLook {
        MeshShape m_Shape;
        platform::Vec3 m_Size;
        float m_Lift;
        Colour m_Colour;
    };
    static EnemyLook GetEnemyLook(const Enemy& a_Enemy);
    void DrawEnemies();
    void DrawProjectiles();
    void DrawRange(const TileTower& a_Tower);

    HeldGroupJiggle m_Jiggle;
    // Applied around every shape drawn: the held group's tilt while it is drawn, else none.
    Mat4 m_Tilt;
    Meshes m_Meshes;
    GLuint m_Program = 0;
    GLint m_ViewProjectionLocation = -1;
    GLint m_ModelLocation = -1;
    GLint m_ColourLocation = -1;
};
