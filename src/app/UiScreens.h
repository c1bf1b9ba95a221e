#pragma once

#include <map>
#include <string>

struct ImVec2;
class ViewCamera;

// The menus, the HUD, the hand and the popups, drawn with Dear ImGui from the logical screens of
// the game; every button calls the same methods the headless player calls.
class UiScreens {
public:
    struct Rect {
        float m_MinX = 0.0f;
        float m_MinY = 0.0f;
        float m_MaxX = 0.0f;
        float m_MaxY = 0.0f;
    };

    // Inside an ImGui frame.
    void Draw(const ViewCamera& a_Camera);

    // Where each button was drawn in the last frame, by its label: scripted input clicks them.
    const std::map<std::string, Rect>& GetButtons() const { return m_LastButtons; }
    // True while a popup or the options are open: the game's keys are then ignored.
    bool IsPopupOpen() const { return m_IsPopupOpen; }

private:
    bool Button(const std::string& a_Label, float a_Width = 0.0f);
    void DrawMenu();
    void DrawInGame(const ViewCamera& a_Camera);
    void DrawHud();
    void DrawHand();
    void DrawActions();
    void DrawWavePreviews(const ViewCamera& a_Camera);
    void DrawMessages();
    void DrawOptions();
    void DrawEndOfRun();

    std::map<std::string, Rect> m_Buttons;
    std::map<std::string, Rect> m_LastButtons;
    bool m_IsPopupOpen = false;
};
