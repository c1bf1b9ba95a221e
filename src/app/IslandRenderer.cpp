/*
 * Draws one frame of the island with OpenGL, building everything from a few unit shapes that are
 * scaled, placed and coloured per call. Create makes the shader program and uploads the meshes and
 * has to succeed before Draw; Destroy releases both. Draw sets the GL state and the camera matrix,
 * then runs its passes over the grid, the held group, the waves and the scene, and each pass ends
 * in DrawShape calls. The passes lean on what Draw has set up and on its check for a grid. They
 * share m_Tilt, which DrawHeldGroup sets and clears again.
 */
#include "app/IslandRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/ViewCamera.h"
#include "combat/Enemy.h"
#include "combat/Projectile.h"
#include "combat/ProjectileClasses.h"
#include "combat/TileTower.h"
#include "combat/Trap.h"
#include "combat/WaveManager.h"
#include "core/flow/GameManager.h"
#include "grid/GridManager.h"
#include "grid/Ground.h"
#include "grid/Path.h"
#include "grid/Pickup.h"
#include "grid/Slot.h"
#include "grid/TileGroup.h"
#include "grid/TilePath.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "presentation/GameViewController.h"
#include "presentation/ViewManager.h"

namespace {

using platform::Vec3;

// Tilt, place, turn and scale all arrive in u_Model, so the normal goes through its 3x3 part to
// turn with the shape. Locations 0 and 1 must match the attributes that Meshes::Upload sets up.
const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
uniform mat4 u_ViewProjection;
uniform mat4 u_Model;
out vec3 v_Normal;
void main() {
    v_Normal = mat3(u_Model) * a_Normal;
    gl_Position = u_ViewProjection * u_Model * vec4(a_Position, 1.0);
}
)";

// The abs lights a face and its back alike, so neither winding nor a mirrored shape changes the
// result. Brightness runs from 0.5 for a face edge-on to the light to 1.0 for one square to it.
// Alpha passes through untouched, which the translucent plates need.
const char* const kFragmentShader = R"(#version 330 core
in vec3 v_Normal;
uniform vec4 u_Colour;
out vec4 o_Colour;
void main() {
    vec3 light = normalize(vec3(0.35, 0.9, 0.25));
    float lit = 0.5 + 0.5 * abs(dot(normalize(v_Normal), light));
    o_Colour = vec4(u_Colour.rgb * lit, u_Colour.a);
}
)";

// Returns the shader even when it did not compile: the log gets the reason here, and the link in
// Create then fails and reports the failure to the caller.
GLuint CompileShader(GLenum a_Kind, const char* a_Source) {
    const GLuint shader = glCreateShader(a_Kind);
    glShaderSource(shader, 1, &a_Source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
        platform::Log::Error(std::string("A shader did not compile: ") + log);
    }
    return shader;
}

// Tower kinds get colours around the wheel; the shape says "tower" whatever the colour.
Vec3 TowerColour(TowerType a_Type) {
    // The modulus must equal the number of entries. Kinds past the table wrap round: a kind
    // numbered 12 takes entry 2 and shares its colour with kind 2.
    static const Vec3 kColours[] = {
        {0.85f, 0.85f, 0.85f}, {0.80f, 0.55f, 0.25f}, {0.35f, 0.55f, 0.85f}, {0.55f, 0.50f, 0.45f},
        {0.70f, 0.35f, 0.75f}, {0.95f, 0.45f, 0.20f}, {0.30f, 0.30f, 0.35f}, {0.90f, 0.80f, 0.30f},
        {0.40f, 0.80f, 0.85f}, {0.95f, 0.95f, 0.70f}};
    return kColours[static_cast<int>(a_Type) % 10];
}

// A turn about the x or the z axis through a_Pivot.
Mat4 TiltAbout(Vec3 a_Pivot, const HeldGroupJiggle::Tilt& a_Tilt) {
    // Only four cells are written below, so this relies on a default Mat4 being the identity. The
    // cells are column by column, as glUniformMatrix4fv reads them without transposing: m[4] to
    // m[7] is the image of the y axis.
    Mat4 turn;
    const float c = std::cos(a_Tilt.m_Radians);
    const float s = std::sin(a_Tilt.m_Radians);
    // About x, a positive angle tips up (+y) towards +z; about z, in the other branch, it tips +x
    // towards up.
    if (a_Tilt.m_Axis == HeldGroupJiggle::Axis::X) {
        turn.m[5] = c;
        turn.m[6] = s;
        turn.m[9] = -s;
        turn.m[10] = c;
    } else {
        turn.m[0] = c;
        turn.m[1] = s;
        turn.m[4] = -s;
        turn.m[5] = c;
    }
    // Read from right to left: move the pivot to the origin, turn, move back. The pivot itself
    // therefore stays where it is, and points further from it swing wider.
    return Mat4::Translation(a_Pivot) * turn *
           Mat4::Translation({-a_Pivot.x, -a_Pivot.y, -a_Pivot.z});
}

}  // namespace

// Needs a current GL context. On a failed link it returns before the meshes are uploaded, and
// m_Program keeps its name until Destroy.
bool IslandRenderer::Create() {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, kFragmentShader);
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertex);
    glAttachShader(m_Program, fragment);
    glLinkProgram(m_Program);
    // Deleting an attached shader only marks it; GL frees it once the program that holds it is
    // deleted. No handles to the shaders need to be kept.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &ok);
    if (!ok) {
        platform::Log::Error("The island's shader program did not link");
        return false;
    }
    // Linking assigns the locations, so they are asked for only after it succeeded. The names must
    // match the uniforms in the two shader sources.
    m_ViewProjectionLocation = glGetUniformLocation(m_Program, "u_ViewProjection");
    m_ModelLocation = glGetUniformLocation(m_Program, "u_Model");
    m_ColourLocation = glGetUniformLocation(m_Program, "u_Colour");
    m_Meshes.Create();
    return true;
}

// Needs the GL context still current. After a failed Create the mesh names are still zero, which
// the GL delete calls ignore.
void IslandRenderer::Destroy() {
    m_Meshes.Destroy();
    glDeleteProgram(m_Program);
    m_Program = 0;
}

// Sets uniforms on whatever program is current, so it works only after glUseProgram in Draw.
// a_Scale is the full size along each axis, as the shapes are one unit wide and high.
void IslandRenderer::DrawShape(MeshShape a_Shape, Vec3 a_Position, Vec3 a_Scale, Colour a_Colour,
                               float a_YawRadians) {
    // The scale acts first and the turn second, so a long bar keeps its proportions when it is
    // yawed. The tilt acts last, in world space, which is why its pivot is a world position.
    const Mat4 model = m_Tilt * Mat4::Translation(a_Position) * Mat4::RotationY(a_YawRadians) *
                       Mat4::Scale(a_Scale);
    glUniformMatrix4fv(m_ModelLocation, 1, GL_FALSE, model.m);
    glUniform4f(m_ColourLocation, a_Colour.r, a_Colour.g, a_Colour.b, a_Colour.a);
    m_Meshes.Draw(a_Shape);
}

// The order matters where shapes blend: a translucent one mixes with what is already in the frame,
// so the highlighted tower's range comes last, over the finished island.
void IslandRenderer::Draw(const ViewCamera& a_Camera, const TileTower* a_HighlightedTower) {
    glUseProgram(m_Program);
    glEnable(GL_DEPTH_TEST);
    // Both sides of each triangle are drawn. The spawn beacon in DrawMarkers is mirrored by a
    // negative height, which reverses its winding, and culling would then drop the wrong faces.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const Mat4 viewProjection = a_Camera.GetViewProjection();
    glUniformMatrix4fv(m_ViewProjectionLocation, 1, GL_FALSE, viewProjection.m);

    // The sea around the island.
    DrawShape(MeshShape::Cube, a_Camera.GetGroundCentre() + Vec3{0.0f, -0.45f, 0.0f},
              {120.0f, 0.1f, 120.0f}, {0.16f, 0.36f, 0.58f, 1.0f});
    // Without a grid only the sea is drawn. The passes below call GridManager::Instance() without
    // asking again, so they must stay behind this check.
    if (!GridManager::HasInstance()) {
        return;
    }
    DrawGround();
    for (const Tile* tile : GridManager::Instance().m_Tiles.GetAll()) {
        DrawTile(*tile, 0.0f, nullptr);
    }
    DrawMarkers();
    DrawHeldGroup();
    DrawEnemies();
    DrawProjectiles();
    if (a_HighlightedTower) {
        DrawRange(*a_HighlightedTower);
    }
}

// Tops lie at different heights so the kinds step down: plain ground at -0.05, bridge slats at
// -0.09, ice at -0.1 and water at -0.15. Each is the centre's offset plus half the cube's height,
// for example -0.2 + 0.15 for plain ground.
void IslandRenderer::DrawGround() {
    for (const Ground* ground : GridManager::Instance().m_Grounds.GetAll()) {
        const Vec3 at = GridManager::GridToWorldPosition(ground->m_Position);
        switch (ground->m_Type) {
            case Ground::Type::Water:
                DrawShape(MeshShape::Cube, at + Vec3{0.0f, -0.25f, 0.0f}, {0.98f, 0.2f, 0.98f},
                          {0.25f, 0.55f, 0.80f, 1.0f});
                break;
            case Ground::Type::FrozenWater:
                DrawShape(MeshShape::Cube, at + Vec3{0.0f, -0.2f, 0.0f}, {0.98f, 0.2f, 0.98f},
                          {0.80f, 0.92f, 0.98f, 1.0f});
                break;
            case Ground::Type::Bridge:
                // Planks: three slats, so a bridge reads apart from ground of any colour.
                for (int slat = -1; slat <= 1; ++slat) {
                    // Slats 0.28 wide at a spacing of 0.32 leave gaps of 0.04, and the three
                    // together reach from -0.46 to 0.46 across the cell.
                    DrawShape(MeshShape::Cube,
                              at + Vec3{static_cast<float>(slat) * 0.32f, -0.15f, 0.0f},
                              {0.28f, 0.12f, 0.98f}, {0.55f, 0.38f, 0.22f, 1.0f});
                }
                break;
            // Hidden ground leaves its cell empty, so the sea shows there. It needs its own case,
            // or the default would draw it as plain ground.
            case Ground::Type::Hidden:
                break;
            default:
                DrawShape(MeshShape::Cube, at + Vec3{0.0f, -0.2f, 0.0f}, {0.98f, 0.3f, 0.98f},
                          {0.42f, 0.66f, 0.32f, 1.0f});
                break;
        }
    }
}

// Builds a road from a square hub and one arm for each open side. The slab spans -0.07 to 0.01 in
// height, so its foot is sunk into plain ground, whose top is at -0.05, and no gap shows.
void IslandRenderer::DrawRoad(const Tile& a_Tile, Vec3 a_Base, Colour a_Colour) {
    const auto* road = dynamic_cast<const TilePath*>(&a_Tile);
    DrawShape(MeshShape::Cube, a_Base + Vec3{0.0f, -0.03f, 0.0f}, {0.44f, 0.08f, 0.44f}, a_Colour);
    // A road tile that is not a TilePath has no sides to ask about and stays a bare hub.
    if (!road) {
        return;
    }
    const GridPosition sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    for (const GridPosition side : sides) {
        if (road->IsOpenTowards(side)) {
            // The grid's y runs along the world's z. An arm is 0.3 long and centred at 0.36, so it
            // covers 0.21 to 0.51: it overlaps the hub, which ends at 0.22, and just crosses the
            // cell's edge at 0.5 to meet the neighbour's arm.
            const Vec3 offset{static_cast<float>(side.x) * 0.36f, -0.03f,
                              static_cast<float>(side.y) * 0.36f};
            const Vec3 scale = side.x != 0 ? Vec3{0.3f, 0.08f, 0.44f} : Vec3{0.44f, 0.08f, 0.3f};
            DrawShape(MeshShape::Cube, a_Base + offset, scale, a_Colour);
        }
    }
}

// Picks the look by testing for a road, then for a tower, then by m_Class; the first match wins.
// a_Lift raises the whole tile, and a_Tint, when not null, replaces the colour of each part.
void IslandRenderer::DrawTile(const Tile& a_Tile, float a_Lift, const Colour* a_Tint) {
    const Vec3 base = a_Tile.GetPosition() + Vec3{0.0f, a_Lift, 0.0f};
    const auto tinted = [a_Tint](Colour a_Colour) { return a_Tint ? *a_Tint : a_Colour; };
    if (a_Tile.IsRoad()) {
        DrawRoad(a_Tile, base, tinted({0.86f, 0.78f, 0.58f, 1.0f}));
        return;
    }
    if (const auto* tower = dynamic_cast<const TileTower*>(&a_Tile)) {
        const Vec3 c = TowerColour(tower->m_Type);
        // The prism stands on its origin, so its height is also where the roof starts. With
        // m_GraphicsHeight 0.3 the shaft is 1.0 high and the roof's tip is at 1.35.
        const float height = 0.7f + tower->m_GraphicsHeight;
        DrawShape(MeshShape::Prism, base, {0.6f, height, 0.6f}, tinted({c.x, c.y, c.z, 1.0f}));
        DrawShape(MeshShape::Pyramid, base + Vec3{0.0f, height, 0.0f}, {0.7f, 0.35f, 0.7f},
                  tinted({0.25f, 0.22f, 0.2f, 1.0f}));
        return;
    }
    switch (a_Tile.m_Class) {
        case Tile::Class::TileFlag:
            // A cube is centred on its origin, so the pole, 0.9 high, is raised by 0.45 to stand
            // on the cell. The cloth starts at x 0.02, inside the pole, so the two join.
            DrawShape(MeshShape::Cube, base + Vec3{0.0f, 0.45f, 0.0f}, {0.07f, 0.9f, 0.07f},
                      tinted({0.3f, 0.25f, 0.2f, 1.0f}));
            DrawShape(MeshShape::Cube, base + Vec3{0.18f, 0.78f, 0.0f}, {0.32f, 0.2f, 0.04f},
                      tinted({0.9f, 0.2f, 0.2f, 1.0f}));
            return;
        case Tile::Class::TileTrap:
            // 0.785 radians is about an eighth of a turn. The two bars, yawed by plus and minus
            // that, cross at right angles.
            DrawShape(MeshShape::Cube, base + Vec3{0.0f, 0.03f, 0.0f}, {0.8f, 0.06f, 0.12f},
                      tinted({0.75f, 0.15f, 0.15f, 1.0f}), 0.785f);
            DrawShape(MeshShape::Cube, base + Vec3{0.0f, 0.03f, 0.0f}, {0.8f, 0.06f, 0.12f},
                      tinted({0.75f, 0.15f, 0.15f, 1.0f}), -0.785f);
            return;
        case Tile::Class::TileWater:
            DrawShape(MeshShape::Cube, base + Vec3{0.0f, -0.12f, 0.0f}, {0.9f, 0.1f, 0.9f},
                      tinted({0.2f, 0.5f, 0.85f, 1.0f}));
            return;
        default:
            // A house: walls and a roof.
            DrawShape(MeshShape::Cube, base + Vec3{0.0f, 0.22f, 0.0f}, {0.62f, 0.44f, 0.62f},
                      tinted({0.88f, 0.84f, 0.74f, 1.0f}));
            DrawShape(MeshShape::Pyramid, base + Vec3{0.0f, 0.44f, 0.0f}, {0.75f, 0.35f, 0.75f},
                      tinted({0.65f, 0.25f, 0.2f, 1.0f}));
            return;
    }
}

// Works in two layers: coverage plates and status frames lie flat on the cells, then the tiles are
// drawn above them, raised and tilted together.
void IslandRenderer::DrawHeldGroup() {
    const TileGroup* group =
        GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get() : nullptr;
    const double now = platform::Clock::Get().GetTotalFrameTime();
    // Called before the early return, so the jiggle also hears of frames with no held group.
    // GetTilt below is asked with the same time.
    m_Jiggle.Follow(group, now);
    if (!group) {
        return;
    }
    DrawCoveredCells(HeldGroupPreview::GetCoveredCells(GridManager::Instance(), *group));
    for (const TilePlacementIndicator& indicator : group->m_TilePlacementIndicators) {
        const Tile* tile = indicator.m_LinkedTile.Get();
        if (!tile) {
            continue;
        }
        // Green is the starting value and stands for each status other than Yellow and Red.
        Colour outline{0.2f, 0.85f, 0.3f, 0.75f};
        if (indicator.m_Status == TilePlacementIndicator::Status::Yellow) {
            outline = {0.95f, 0.8f, 0.2f, 0.75f};
        } else if (indicator.m_Status == TilePlacementIndicator::Status::Red) {
            outline = {0.9f, 0.15f, 0.15f, 0.75f};
        }
        // A frame of four bars around the cell, so the status reads without colour too: red
        // frames are drawn crossed.
        const Vec3 at = GridManager::GridToWorldPosition(tile->m_Position) + Vec3{0, 0.05f, 0};
        // Bars 0.08 thick at 0.46 from the middle have their outer edge at 0.5, the cell's own
        // edge, and being 1.0 long they close the corners.
        DrawShape(MeshShape::Cube, at + Vec3{0, 0, 0.46f}, {1.0f, 0.06f, 0.08f}, outline);
        DrawShape(MeshShape::Cube, at + Vec3{0, 0, -0.46f}, {1.0f, 0.06f, 0.08f}, outline);
        DrawShape(MeshShape::Cube, at + Vec3{0.46f, 0, 0}, {0.08f, 0.06f, 1.0f}, outline);
        DrawShape(MeshShape::Cube, at + Vec3{-0.46f, 0, 0}, {0.08f, 0.06f, 1.0f}, outline);
        if (indicator.m_Status == TilePlacementIndicator::Status::Red) {
            DrawShape(MeshShape::Cube, at, {1.2f, 0.06f, 0.08f}, outline, 0.785f);
            DrawShape(MeshShape::Cube, at, {1.2f, 0.06f, 0.08f}, outline, -0.785f);
        }
    }
    const std::vector<Tile*> tiles = group->GetTiles();
    constexpr float kLift = TileGroup::kHeldHeight + 0.15f;
    // The group tips about its middle, at the foot of its tiles.
    Vec3 middle{0.0f, kLift, 0.0f};
    // Adds up the mean of the tile positions. Two tiles at x 2 and x 3 have a share of 0.5 each
    // and give 2.5. The division sits inside the loop, so an empty group never divides by zero.
    for (const Tile* tile : tiles) {
        const Vec3 at = tile->GetPosition();
        const float share = 1.0f / static_cast<float>(tiles.size());
        middle = middle + Vec3{at.x * share, at.y * share, at.z * share};
    }
    // Set only after the plates and frames are drawn, so those stay level while the tiles tip.
    // DrawShape picks it up for each part of each tile.
    m_Tilt = TiltAbout(middle, m_Jiggle.GetTilt(now));
    for (const Tile* tile : tiles) {
        DrawTile(*tile, kLift, nullptr);
    }
    // Back to the identity: left set, the tilt would also move the enemies and projectiles drawn
    // next, and the following frame.
    m_Tilt = Mat4{};
}

void IslandRenderer::DrawMarkers() {
    GridManager& grid = GridManager::Instance();
    for (const Path* path : grid.GetPaths()) {
        const Vec3 at = GridManager::GridToWorldPosition(path->m_Position);
        // The crystal is 0.8 high about a centre at 0.55, so it hovers from 0.15 to 0.95 above its
        // cell.
        DrawShape(MeshShape::Diamond, at + Vec3{0.0f, 0.55f, 0.0f}, {0.45f, 0.8f, 0.45f},
                  {0.45f, 0.9f, 0.95f, 1.0f});
        if (path->m_IsWavePreviewShown) {
            // A beacon over the spawn end: the lane's open side.
            DrawShape(MeshShape::Pyramid, path->m_StartPoint + Vec3{0.0f, 0.3f, 0.0f},
                      {0.3f, -0.4f, 0.3f}, {0.95f, 0.35f, 0.3f, 1.0f});
        }
    }
    for (const Slot* slot : grid.m_Slots.GetAll()) {
        const Vec3 at = GridManager::GridToWorldPosition(slot->m_Position);
        // There is no default, so a slot of a type not listed here draws nothing.
        switch (slot->m_Type) {
            case Slot::Type::HighGround:
                DrawShape(MeshShape::Cube, at + Vec3{0, 0.0f, 0}, {0.8f, 0.12f, 0.8f},
                          {0.55f, 0.45f, 0.35f, 1.0f});
                break;
            case Slot::Type::DigSite:
                DrawShape(MeshShape::Pyramid, at, {0.35f, 0.2f, 0.35f}, {0.5f, 0.35f, 0.2f, 1});
                break;
            case Slot::Type::Quicksand:
                DrawShape(MeshShape::Prism, at, {0.7f, 0.04f, 0.7f}, {0.85f, 0.75f, 0.4f, 1});
                break;
            case Slot::Type::BuriedWisdom:
                DrawShape(MeshShape::Diamond, at + Vec3{0, 0.15f, 0}, {0.25f, 0.25f, 0.25f},
                          {0.6f, 0.35f, 0.8f, 1});
                break;
        }
    }
    const double now = platform::Clock::Get().GetTotalFrameTime();
    for (const Pickup* pickup : grid.m_Pickups.GetAll()) {
        const PickupLook look = GetPickupLook(*pickup);
        // A new pickup falls onto its cell.
        const Vec3 drop{0.0f, pickup->GetDropHeight(now), 0.0f};
        // The drop is added on top of the resting lift, so at a drop height of 0 the pickup sits
        // exactly where its look places it.
        DrawShape(look.m_Shape,
                  GridManager::GridToWorldPosition(pickup->m_Position) + look.m_Lift + drop,
                  look.m_Scale, look.m_Colour);
    }
    DrawBlueprintHighlight(now);
    for (const Trap* trap : grid.m_Traps.GetAll()) {
        const Vec3 at = GridManager::GridToWorldPosition(trap->m_Position);
        DrawShape(MeshShape::Pyramid, at, {0.25f, 0.2f, 0.25f}, {0.8f, 0.2f, 0.2f, 1});
    }
}

void IslandRenderer::DrawBlueprintHighlight(double a_Now) {
    const GameViewController* screen = ViewManager::Instance().GetGameViewController();
    if (!screen) {
        return;
    }
    const GameViewController::BlueprintHighlight& lit = screen->m_BlueprintHighlight;
    constexpr double kLitSeconds = 2.5;
    // An age below zero means the stored time is ahead of this frame's clock; that highlight is
    // not drawn, the same as one that has run out.
    const double age = a_Now - lit.m_Time;
    if (lit.m_Cells.empty() || age < 0.0 || age > kLitSeconds) {
        return;
    }
    // A golden plate under every cell of the pattern, fading as it sinks.
    const float fade = 1.0f - static_cast<float>(age / kLitSeconds);
    for (const GridPosition cell : lit.m_Cells) {
        DrawShape(MeshShape::Cube, GridManager::GridToWorldPosition(cell) + Vec3{0, 0.02f, 0},
                  {0.98f, 0.05f + 0.1f * fade, 0.98f}, {1.0f, 0.82f, 0.3f, 1.0f});
    }
}

// The class decides first. Only a pickup that leaves the first switch is told apart by its
// resource, so a random pickup never gives away its m_Resource.
IslandRenderer::PickupLook IslandRenderer::GetPickupLook(const Pickup& a_Pickup) {
    // What it pays shows in its shape and colour: coins gold, bridges timber, lives red; a token
    // of an encounter is a bottle, a sealed barrel hides what it holds.
    switch (a_Pickup.m_Class) {
        case Pickup::Class::PickupEncounter:
            return {MeshShape::Diamond, {0, 0.2f, 0}, {0.18f, 0.3f, 0.18f}, {0.3f, 0.75f, 0.7f, 1}};
        case Pickup::Class::PickupRandomPickup:
            return {MeshShape::Cube, {0, 0.15f, 0}, {0.3f, 0.3f, 0.3f}, {0.45f, 0.3f, 0.18f, 1}};
        case Pickup::Class::PickupCurrencyFromIncome:
            return {MeshShape::Cube, {0, 0.12f, 0}, {0.28f, 0.22f, 0.28f}, {0.9f, 0.7f, 0.2f, 1}};
        case Pickup::Class::Pickup:
        case Pickup::Class::PickupCurrency:
            break;
    }
    switch (a_Pickup.m_Resource) {
        case Resource::Bridges:
            return {MeshShape::Cube, {0, 0.08f, 0}, {0.5f, 0.08f, 0.18f}, {0.6f, 0.42f, 0.25f, 1}};
        case Resource::Lives:
        case Resource::MaxLives:
            return {
                MeshShape::Diamond, {0, 0.2f, 0}, {0.22f, 0.22f, 0.22f}, {0.9f, 0.3f, 0.35f, 1}};
        case Resource::Bombs:
            return {
                MeshShape::Diamond, {0, 0.18f, 0}, {0.25f, 0.25f, 0.25f}, {0.2f, 0.2f, 0.22f, 1}};
        // The flat gold disc is for coins and for each resource without a case of its own.
        default:
            return {MeshShape::Prism, {0, 0.1f, 0}, {0.35f, 0.08f, 0.35f}, {0.95f, 0.8f, 0.2f, 1}};
    }
}

// Sizes are for an enemy of scale 1; DrawEnemies multiplies them. The lift is an extra height
// above the road and is not scaled.
IslandRenderer::EnemyLook IslandRenderer::GetEnemyLook(const Enemy& a_Enemy) {
    // Each kind reads apart at a glance: the armoured squat and grey, fliers high and pale, the
    // shielded boxed, healers green, the fast ones slim, the blinking and phasing violet.
    switch (a_Enemy.m_Class) {
        case Enemy::Class::EnemyArmored:
            return {MeshShape::Cube, {0.5f, 0.35f, 0.5f}, 0.0f, {0.55f, 0.55f, 0.6f, 1}};
        case Enemy::Class::EnemyFlying:
            return {MeshShape::Diamond, {0.45f, 0.25f, 0.45f}, 0.45f, {0.85f, 0.85f, 0.95f, 1}};
        case Enemy::Class::EnemyShield:
            return {MeshShape::Cube, {0.4f, 0.5f, 0.4f}, 0.0f, {0.3f, 0.45f, 0.8f, 1}};
        case Enemy::Class::EnemyHealing:
            return {MeshShape::Pyramid, {0.45f, 0.5f, 0.45f}, 0.0f, {0.3f, 0.75f, 0.4f, 1}};
        case Enemy::Class::EnemySpeedup:
            return {MeshShape::Prism, {0.25f, 0.5f, 0.25f}, 0.0f, {0.95f, 0.6f, 0.2f, 1}};
        case Enemy::Class::EnemyBlink:
        case Enemy::Class::EnemyPhasing:
            return {MeshShape::Diamond, {0.35f, 0.55f, 0.35f}, 0.05f, {0.6f, 0.35f, 0.85f, 1}};
        case Enemy::Class::Enemy:
            // The plain enemy leaves the switch for the red diamond below, as would a class with
            // no case.
            break;
    }
    return {MeshShape::Diamond, {0.4f, 0.5f, 0.4f}, 0.0f, {0.78f, 0.18f, 0.32f, 1}};
}

void IslandRenderer::DrawEnemies() {
    if (!WaveManager::HasInstance()) {
        return;
    }
    for (const Enemy* enemy : WaveManager::Instance().GetEnemies()) {
        // Only x of the scale is read, and it is applied to all three axes.
        const float scale = enemy->GetScale().x;
        const platform::Colour tint = enemy->GetColour();
        const EnemyLook look = GetEnemyLook(*enemy);
        Colour body = look.m_Colour;
        // The tint's alpha acts as a switch, not as a weight: above zero, tint and own colour are
        // mixed half and half. A red of 0.78 under a tint of 1.0 becomes 0.89.
        if (tint.a > 0.0f) {
            body = {0.5f * body.r + 0.5f * tint.r, 0.5f * body.g + 0.5f * tint.g,
                    0.5f * body.b + 0.5f * tint.b, 1.0f};
        }
        const Vec3 at = enemy->GetPosition();
        const Vec3 size{look.m_Size.x * scale, look.m_Size.y * scale, look.m_Size.z * scale};
        // Half the scaled height puts the foot of a centred shape at the lift. A flier of scale 2
        // is 0.5 high, so its centre is at 0.45 + 0.25 = 0.7 and its lowest point at 0.45.
        DrawShape(look.m_Shape, at + Vec3{0.0f, look.m_Lift + 0.5f * size.y, 0.0f}, size, body);
        // The test on the maximum also guards the division below, and the clamp keeps the green
        // bar within the dark one.
        if (enemy->m_IsHealthBarShown && enemy->m_HealthMax > 0.0f) {
            const float share = std::clamp(enemy->m_HealthCurrent / enemy->m_HealthMax, 0.0f, 1.0f);
            const Vec3 bar = at + Vec3{0.0f, 0.75f, 0.0f};
            DrawShape(MeshShape::Cube, bar, {0.6f, 0.06f, 0.06f}, {0.15f, 0.1f, 0.1f, 1.0f});
            // The shift keeps the left end fixed while the bar shrinks: at a share of 0.5 it is
            // 0.3 wide about -0.15, from -0.3 to 0. The small offsets and extra thickness bring it
            // out of the dark bar, so the two don't share faces.
            DrawShape(MeshShape::Cube, bar + Vec3{(share - 1.0f) * 0.3f, 0.02f, -0.02f},
                      {0.6f * share, 0.07f, 0.07f}, {0.3f, 0.9f, 0.3f, 1.0f});
        }
    }
}

// Finds projectiles by type among the scene's living objects. A return inside the lambda skips
// just that object, and the walk goes on.
void IslandRenderer::DrawProjectiles() {
    platform::Scene::Get().ForEachAlive([this](platform::Object& a_Object) {
        const auto* projectile = dynamic_cast<const Projectile*>(&a_Object);
        if (!projectile) {
            return;
        }
        if (const auto* homing = dynamic_cast<const ProjectileHoming*>(projectile);
            homing && homing->m_IsFading) {
            return;
        }
        // Tested before the general case, because an explosion is a Projectile too and would
        // otherwise be drawn as a small cube.
        if (dynamic_cast<const ProjectileCannonballExplosion*>(projectile)) {
            DrawShape(MeshShape::Diamond, projectile->GetPosition() + Vec3{0, 0.2f, 0},
                      {0.9f, 0.5f, 0.9f}, {1.0f, 0.55f, 0.1f, 0.45f});
            return;
        }
        DrawShape(MeshShape::Cube, projectile->GetPosition(), {0.14f, 0.14f, 0.14f},
                  {1.0f, 0.92f, 0.3f, 1.0f});
    });
}

// Takes its cells from HeldGroupPreview and draws them as the held group's are, so a standing
// tower's range looks like the preview.
void IslandRenderer::DrawRange(const TileTower& a_Tower) {
    DrawCoveredCells(HeldGroupPreview::GetTowerCells(GridManager::Instance(), a_Tower));
}

void IslandRenderer::DrawCoveredCells(const std::vector<HeldGroupPreview::Cell>& a_Cells) {
    // The plates are still tested against depth but don't write it, so they can't hide what is
    // drawn after them.
    glDepthMask(GL_FALSE);
    for (const HeldGroupPreview::Cell& cell : a_Cells) {
        const Vec3 at = GridManager::GridToWorldPosition(cell.m_Cell);
        if (cell.m_IsRoad) {
            // Raised over the road's own slab, in warm light.
            DrawShape(MeshShape::Cube, at + Vec3{0, 0.06f, 0}, {0.9f, 0.06f, 0.9f},
                      {1.0f, 0.85f, 0.25f, 0.6f});
        } else {
            DrawShape(MeshShape::Cube, at + Vec3{0, 0.02f, 0}, {0.9f, 0.04f, 0.9f},
                      {1.0f, 1.0f, 1.0f, 0.3f});
        }
    }
    // Must be restored: later shapes would not hide one another, and a depth clear obeys this mask
    // too.
    glDepthMask(GL_TRUE);
}
