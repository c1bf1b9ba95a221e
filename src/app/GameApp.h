#pragma once

#include <SDL.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/IslandRenderer.h"
#include "app/UiScreens.h"
#include "app/ViewCamera.h"
#include "platform/Handle.h"
#include "presentation/CameraControl.h"
#include "presentation/InputGameHooks.h"
#include "presentation/InputManager.h"

// What the pointer is over when it is over a menu or a panel: it takes presses and does nothing,
// so they never reach the island beneath.
class UiPanel : public platform::Object, public InputManager::IListener {
public:
    PLATFORM_OBJECT(UiPanel)
    using Object::Object;
};

// A step of the scripted player of the screenshot tool: the same mouse and keys a person uses.
struct PreferencesSaveData;

struct ScriptedAction {
    enum class Kind {
        Wait,
        Click,
        Hover,
        ClickUntil,
        PressCell,
        PressHeldGroup,
        MoveToCell,
        Release,
        Key,
        Screenshot
    };
    Kind m_Kind = Kind::Wait;
    int m_Frames = 0;
    // The button to click or hover; for ClickUntil the one whose showing ends the step; the
    // picture's name for Screenshot.
    std::string m_Label;
    // ClickUntil: the buttons pressed, the first shown of them each time, until then.
    std::vector<std::string> m_Labels;
    int m_X = 0;
    int m_Y = 0;
    SDL_Keycode m_Key = SDLK_UNKNOWN;
    int m_Line = 0;
};

// The desktop game: a window with the island drawn in OpenGL and the menus and HUD in Dear ImGui
// over it. It only draws the game's logical state and feeds it input.
class GameApp {
public:
    static constexpr int kBlankScreenshotExitCode = 3;
    static constexpr int kScriptUnfinishedExitCode = 4;
    static constexpr int kReportFrames = 60;

    struct Settings {
        int m_Width = 1280;
        int m_Height = 720;
        bool m_FullScreen = false;
        // Scripted runs step every frame by exactly this long, so they play the same every time.
        float m_FixedFrameTime = 0.0f;
        // Frames to run before closing on its own; 0 runs until the player quits.
        int m_MaxFrames = 0;
        // Closes once the script is done and no screenshot frame lies ahead.
        bool m_StopWhenScriptDone = false;
        // Run seed for scripted runs (0: the game picks one).
        int m_Seed = 0;
        std::vector<ScriptedAction> m_Script;
        std::vector<int> m_ScreenshotFrames;
        std::string m_ScreenshotFolder;
        // Prints the time to the main menu, the mean and worst frame time of every second and
        // the peak memory at the end.
        bool m_ReportFrameTimes = false;
        std::chrono::steady_clock::time_point m_StartTime = std::chrono::steady_clock::now();
        // Called before every frame with its number (a test tool's hook).
        std::function<void(int)> m_OnFrame;
    };

    explicit GameApp(Settings a_Settings);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the window and starts the game; false (with the reason on stderr) when it cannot.
    bool Start();
    // Runs until the player closes the window or the frame budget is spent. The exit code.
    int Run();
    // One frame, for a caller that keeps its own loop (benchmarks); false once the window closes.
    bool Step(float a_FrameTime) { return RunFrame(a_FrameTime); }
    bool IsScriptDone() const { return m_ScriptStep >= m_Settings.m_Script.size(); }

private:
    // The window's keys that are the player's shortcuts, this frame.
    struct Shortcuts {
        bool m_Rotate = false;
        bool m_Skip = false;
        bool m_StartWave = false;
        bool m_FastForward = false;
        bool m_Options = false;
        bool m_Pause = false;
    };

    bool RunFrame(float a_FrameTime);
    void PollEvents(RawInput& a_Input, Shortcuts& a_Shortcuts);
    void ApplyShortcuts(const Shortcuts& a_Shortcuts) const;
    // The settings' window size and full screen, taken up as they change.
    void FollowWindowSettings(const PreferencesSaveData& a_Preferences);
    void ApplyScript();
    platform::Object& GetUiBlocker();
    // Puts the camera over a new island.
    void FollowIsland();
    void PushPointer(float a_X, float a_Y, bool a_Down, bool a_Changed);
    // Hover and press now, the release two frames later.
    void ClickButton(const UiScreens::Rect& a_Rect);
    // The button a Click or Hover step names, once it is on screen; null while the step waits.
    const UiScreens::Rect* FindScriptButton(const ScriptedAction& a_Action);
    void SaveScreenshot(const std::string& a_Name);
    void ReportStartUp();
    const TileTower* GetHighlightedTower() const;

    Settings m_Settings;
    SDL_Window* m_Window = nullptr;
    SDL_GLContext m_Context = nullptr;
    bool m_ImGuiStarted = false;
    ViewCamera m_Camera;
    CameraControl m_CameraControl;
    InputManager m_Input{m_CameraControl};
    std::shared_ptr<InputGameHooks> m_InputHooks;
    // Stands for the menus and panels under the pointer, so the island does not take presses
    // meant for them.
    platform::Handle<platform::Object> m_UiBlocker;
    IslandRenderer m_Renderer;
    UiScreens m_Ui;
    int m_ScreenWidth = 1280;
    int m_ScreenHeight = 720;
    bool m_Quit = false;
    int m_Frame = 0;
    std::size_t m_ScriptStep = 0;
    int m_ScriptWait = 0;
    int m_ClickRetries = 0;
    // The script's screenshot to save once this frame is drawn.
    std::string m_PendingScreenshot;
    bool m_IsReleasePending = false;
    // Frames the script waits after the release: an "until" gives the screen time to take the
    // press, so it does not press the same button twice.
    int m_WaitAfterRelease = 1;
    float m_PointerX = 0.0f;
    float m_PointerY = 0.0f;
    bool m_PointerDown = false;
    bool m_WasIslandShown = false;
    struct ShownWindow {
        int m_SizeIndex = 0;
        bool m_FullScreen = false;

        friend bool operator==(const ShownWindow&, const ShownWindow&) = default;
    };
    std::optional<ShownWindow> m_ShownWindow;
    bool m_BlankScreenshots = false;
    bool m_WasMenuReported = false;
};
