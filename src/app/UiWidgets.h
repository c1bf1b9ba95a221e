#pragma once

#include <imgui.h>

#include <string_view>
#include <vector>

#include "modifiers/Guild.h"

// Drawing pieces the menus, the HUD and the popups share.

inline constexpr ImGuiWindowFlags kPanelFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
    ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;

// A panel centred on the screen; ImGui::End closes it.
void BeginCentred(const char* a_Name);
// The game's rich text, its colour tags drawn as colours, wrapped at a_WrapWidth pixels from
// where it starts.
void DrawRichText(std::string_view a_Text, float a_WrapWidth);
// Plain text in the colour of hints and lock labels, wrapped at a_WrapWidth.
void DrawHint(std::string_view a_Text, float a_WrapWidth);
// One small square per flag, filled where it is set (campaign completion by guild).
void DrawFlags(const std::vector<bool>& a_Flags);
// A guild's crest a_Height pixels high: a shield of its colour bearing its emblem; dimmed while
// the guild is locked.
void DrawCrest(const Guild::Crest& a_Crest, float a_Height, bool a_IsDimmed = false);
