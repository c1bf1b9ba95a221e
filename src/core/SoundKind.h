#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The one-shot sounds the game asks for. Each kind has a few clips, one of which is picked at
// random each time it plays.
enum class SoundKind : std::int32_t {
    TileMove,
    TileRotate,
    TilePlacement,
    PlacementCancel,
    TileGroupPress,
    TileGroupRelease,
    NextTile,
    LifeLost,
    LifeGained,
    CoinsLost,
    CoinsGained,
    BridgeGained,
    Shield,
    Hit,
    Death,
    Spawn,
    Teleport,
    Fanfare,
    Buckler,
    Button,
    AlternativeButton,
    ButtonHover,
    MenuChange,
    Whoosh,
    FloatingMessage,
    WaveComplete,
    BlueprintComplete,
    CardDeal,
    CardReveal,
    GameEndPanel,
    Defeat,
    Victory,
    NewUnlock,
    Encounter,
    Flag,
    SpikeTrap,
    Water,
    PickupDrop,
    Count,
};

inline constexpr int kNumSoundKinds = static_cast<int>(SoundKind::Count);
// Clips made of every kind; their files are "<name>_<variant>.wav".
inline constexpr int kSoundVariants = 3;

// File names of the kinds' clips, in the enum's order.
inline constexpr std::array<std::string_view, kNumSoundKinds> kSoundKindNames = {
    "tile_move",
    "tile_rotate",
    "tile_placement",
    "placement_cancel",
    "tile_group_press",
    "tile_group_release",
    "next_tile",
    "life_lost",
    "life_gained",
    "coins_lost",
    "coins_gained",
    "bridge_gained",
    "shield",
    "hit",
    "death",
    "spawn",
    "teleport",
    "fanfare",
    "buckler",
    "button",
    "alternative_button",
    "button_hover",
    "menu_change",
    "whoosh",
    "floating_message",
    "wave_complete",
    "blueprint_complete",
    "card_deal",
    "card_reveal",
    "game_end_panel",
    "defeat",
    "victory",
    "new_unlock",
    "encounter",
    "flag",
    "spike_trap",
    "water",
    "pickup_drop",
};

constexpr std::string_view GetSoundKindName(SoundKind a_Kind) {
    const int index = static_cast<int>(a_Kind);
    return index >= 0 && index < kNumSoundKinds ? kSoundKindNames[index] : std::string_view{};
}

// The looping tracks: the menus' and the island's ambience, and the battle drums.
inline constexpr std::string_view kMenuAmbienceClip = "ambience_menu.wav";
inline constexpr std::string_view kRunAmbienceClip = "ambience_island.wav";
inline constexpr std::string_view kDrumLoopClip = "drum_loop.wav";
