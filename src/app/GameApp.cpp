/*
 * Opens the window, runs the frame loop and turns real or scripted input into the game's input.
 * Start builds SDL, OpenGL, ImGui, the renderer and the content in that order, and ends by
 * starting the loading screen. Run then calls RunFrame until a quit, a frame limit or the script's
 * end. In a frame, scripted actions become SDL events first, so they take the same way through
 * PollEvents as a person's; then come the UI, the input, the clock, the drawing and the
 * screenshots.
 */
#include "app/GameApp.h"

#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>

#include <sys/resource.h>

#include "app/AppSound.h"
#include "app/FlatPicture.h"
#include "app/Gl.h"
#include "app/IslandCensus.h"
#include "combat/TileTower.h"
#include "core/RunServices.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameSetup.h"
#include "core/flow/LoadingScreen.h"
#include "generation/GenerationManager.h"
#include "grid/GridManager.h"
#include "persistence/InventoryManager.h"
#include "platform/Clock.h"
#include "platform/Scene.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectsManager.h"
#include "presentation/GameShortcuts.h"
#include "presentation/GameViewController.h"
#include "presentation/SettingsScreen.h"
#include "presentation/ViewManager.h"

namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kFontSize = 18.0f;
// The in-game screen takes a request at its machine's next frame, and its buttons show until
// then.
constexpr int kUntilSettleFrames = 6;

}  // namespace

// The asked-for size stands in until Start reads the real drawable size from the window.
GameApp::GameApp(Settings a_Settings) : m_Settings(std::move(a_Settings)) {
    m_ScreenWidth = m_Settings.m_Width;
    m_ScreenHeight = m_Settings.m_Height;
}

// Also cleans up after a Start that failed half way, which is why each part is tested first. The
// preferences callback captures this object and must be gone before it is.
GameApp::~GameApp() {
    InventoryManager::Instance().m_ApplyPreferences = nullptr;
    RunServices::Get().m_Input = std::make_shared<GameInputHooks>();
    if (m_ImGuiStarted) {
        // The renderer and the ImGui backend free OpenGL objects, so they go while the context
        // still exists.
        m_Renderer.Destroy();
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    AppSound::Stop();
    SDL_Quit();
}

bool GameApp::Start() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "The window cannot open: %s\n", SDL_GetError());
        return false;
    }
    AppSound::Start();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (m_Settings.m_FullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    m_Window = SDL_CreateWindow("Shoreguard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_Settings.m_Width, m_Settings.m_Height, flags);
    if (!m_Window) {
        std::fprintf(stderr, "The window cannot open: %s\n", SDL_GetError());
        return false;
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        std::fprintf(stderr, "OpenGL 3.3 is not available: %s\n", SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(m_Window, m_Context);
    // Scripted runs step frames as fast as they draw; a player gets vsync when there is one.
    SDL_GL_SetSwapInterval(m_Settings.m_FixedFrameTime > 0.0f ? 0 : 1);
    // The drawable size is in pixels and can differ from the window size on a high-density display
    // or in full screen. The viewport and the screenshots use this one.
    SDL_GL_GetDrawableSize(m_Window, &m_ScreenWidth, &m_ScreenHeight);
    InventoryManager::Instance().m_ApplyPreferences =
        [this](const PreferencesSaveData& a_Preferences) { FollowWindowSettings(a_Preferences); };

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its own layout file.
    io.IniFilename = nullptr;
    // Without this font ImGui falls back to its built-in one, so a machine that lacks it still
    // shows text.
    if (std::filesystem::exists(kFontPath)) {
        io.Fonts->AddFontFromFileTTF(kFontPath, kFontSize);
    }
    ImGui::StyleColorsDark();
    ImGui::GetStyle().FrameRounding = 4.0f;
    ImGui::GetStyle().WindowRounding = 6.0f;
    ImGui_ImplSDL2_InitForOpenGL(m_Window, m_Context);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Set before the renderer is created, so that the destructor tears ImGui down even if that
    // step fails.
    m_ImGuiStarted = true;
    if (!m_Renderer.Create()) {
        return false;
    }

    // Problems in the content are reported but do not stop the start.
    const GameSetup::ContentProblems problems =
        GameSetup::LoadGameContent(GameSetup::GetDefaultContentFolder());
    if (problems.m_Count > 0) {
        std::fprintf(stderr, "%zu content problem(s), the first: %s\n", problems.m_Count,
                     problems.m_First.c_str());
    }
    m_InputHooks = std::make_shared<InputGameHooks>(m_Input);
    RunServices::Get().m_Input = m_InputHooks;
    // A tap on bare island answers with a ripple and a click.
    m_Input.m_OnEmptyTap = [this](ScreenPoint) {
        if (const std::optional<platform::Vec3> ground = m_Input.GetInputGroundPosition()) {
            EffectsManager::Instance().PlayTapEffect(*ground);
        }
        AudioManager::PlayIfHeard(SoundKind::AlternativeButton);
    };
    // Seed 0 means that none was asked for and leaves the generation's own choice alone. The seed
    // is set before the loading screen starts.
    if (m_Settings.m_Seed != 0) {
        GenerationManager& generation = GenerationManager::Instance();
        generation.m_ForceSeed = true;
        generation.SetSeed(m_Settings.m_Seed);
    }
    // From here the game runs on by itself, moved along by RunFrame.
    platform::Scene::Get().Create<LoadingScreen>("LoadingScreen").Start();
    return true;
}

// The result is the process's exit code: an unfinished script comes before a blank screenshot, and
// 0 means neither happened.
int GameApp::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double worst = 0.0;
    double total = 0.0;
    int reportFrames = 0;
    while (!m_Quit) {
        const Clock::time_point now = Clock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        // A fixed frame time makes the game's steps independent of how long a frame really took.
        const float frameTime = m_Settings.m_FixedFrameTime > 0.0f ? m_Settings.m_FixedFrameTime
                                                                   : static_cast<float>(elapsed);
        if (m_Settings.m_OnFrame) {
            m_Settings.m_OnFrame(m_Frame);
        }
        // Taken after m_OnFrame, so that its work is not counted. The time does include the buffer
        // swap and so any wait for vsync.
        const Clock::time_point begin = Clock::now();
        if (!RunFrame(frameTime)) {
            break;
        }
        const double spent = std::chrono::duration<double>(Clock::now() - begin).count();
        if (m_Settings.m_ReportFrameTimes) {
            ReportStartUp();
            worst = std::max(worst, spent);
            total += spent;
            // Each report covers its own stretch and then starts afresh. Were kReportFrames 60,
            // the report at frame 120 would name frames 61 to 120, as 120 - 60 + 1 = 61.
            if (++reportFrames == kReportFrames) {
                std::printf("frames %d to %d: mean %.2f ms, worst %.2f ms\n",
                            m_Frame - kReportFrames + 1, m_Frame, 1000.0 * total / reportFrames,
                            1000.0 * worst);
                worst = total = 0.0;
                reportFrames = 0;
            }
        }
        // A limit of 0 means no limit.
        if (m_Settings.m_MaxFrames > 0 && m_Frame >= m_Settings.m_MaxFrames) {
            break;
        }
        // A finished script does not end the run while a named screenshot is waiting or a frame
        // still to come is on the screenshot list.
        if (m_Settings.m_StopWhenScriptDone && IsScriptDone() && m_PendingScreenshot.empty() &&
            std::none_of(m_Settings.m_ScreenshotFrames.begin(), m_Settings.m_ScreenshotFrames.end(),
                         [this](int a_Frame) { return a_Frame > m_Frame; })) {
            break;
        }
    }
    if (m_Settings.m_ReportFrameTimes) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        // Linux gives ru_maxrss in kilobytes, so 204800 prints as 200.0 MB.
        std::printf("peak memory %.1f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
    }
    // Reached by any way out of the loop, so a closed window or the frame limit also counts as a
    // script cut short.
    if (m_ScriptStep < m_Settings.m_Script.size()) {
        std::fprintf(stderr, "The script stopped at its line %d\n",
                     m_Settings.m_Script[m_ScriptStep].m_Line);
        return kScriptUnfinishedExitCode;
    }
    return m_BlankScreenshots ? kBlankScreenshotExitCode : 0;
}

void GameApp::ReportStartUp() {
    if (m_WasMenuReported || !ViewManager::HasInstance() ||
        ViewManager::Instance().GetScreen() != ViewManager::Screen::MainMenu) {
        return;
    }
    // The first frame that draws the menu; it then fades in from black.
    m_WasMenuReported = true;
    // Counted from the start time in the settings, not from Run, so the work done in Start is
    // included.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Settings.m_StartTime)
            .count();
    std::printf("main menu after %.1f ms (frame %d)\n", 1000.0 * seconds, m_Frame);
}

// The order matters: events are read before the UI is built, the UI before the game's input, and
// the input before the clock moves on. Returns false only when a quit was asked for, and then
// draws nothing.
bool GameApp::RunFrame(float a_FrameTime) {
    ApplyScript();
    RawInput input;
    Shortcuts shortcuts;
    PollEvents(input, shortcuts);
    // Catches both a closed window and a script step that gave up.
    if (m_Quit) {
        return false;
    }
    // PollEvents may have taken in a new window size, so the camera gets it before its view is
    // worked out.
    m_CameraControl.m_ScreenWidth = static_cast<float>(m_ScreenWidth);
    m_CameraControl.m_ScreenHeight = static_cast<float>(m_ScreenHeight);
    m_Camera.m_View = m_CameraControl.GetCameraView();

    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The pointer as the game saw it, scripted or real: the backend may not track an unfocused
    // window.
    ImGuiIO& io = ImGui::GetIO();
    // Placed after the backend's NewFrame, which may write the mouse itself, and before
    // ImGui::NewFrame, which reads it.
    io.MousePos = {m_PointerX, m_PointerY};
    io.MouseDown[0] = m_PointerDown;
    ImGui::NewFrame();
    m_Ui.Draw(m_Camera, a_FrameTime);
    // Only closes the UI's draw lists; they are drawn after the island further down, so that the
    // UI lies on top.
    ImGui::Render();

    // With a UI object under the pointer, the input gets this blocker instead of the island behind
    // it.
    if (io.WantCaptureMouse) {
        input.m_UiObject = &GetUiBlocker();
    }
    // The controller's states say when the island stops answering (an encounter open, a popup).
    const GameViewController* screen =
        ViewManager::HasInstance() ? ViewManager::Instance().GetGameViewController() : nullptr;
    const bool isGameInputBlocked =
        m_Ui.IsPopupOpen() || (screen && screen->m_Display.m_GameInputBlocked);
    m_Input.m_BlockAllGameInput = isGameInputBlocked;
    // The screen's own state table says which keys answer, over popups too (Escape, pause).
    if (!io.WantTextInput) {
        ApplyShortcuts(shortcuts);
    }
    m_Input.Update(input, a_FrameTime);
    if (ViewManager::HasInstance()) {
        AppSound::Follow(ViewManager::Instance().GetScreen());
    }
    platform::Clock::Get().Advance(a_FrameTime);
    m_CameraControl.LateUpdate(a_FrameTime);
    FollowIsland();
    // Worked out again because LateUpdate and FollowIsland may have moved the camera since the UI
    // was laid out. The island is drawn with this newer view.
    m_Camera.m_View = m_CameraControl.GetCameraView();

    glViewport(0, 0, m_ScreenWidth, m_ScreenHeight);
    glClearColor(0.10f, 0.22f, 0.36f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (ViewManager::HasInstance() &&
        ViewManager::Instance().GetScreen() == ViewManager::Screen::InGame) {
        m_Renderer.Draw(m_Camera, GetHighlightedTower());
    }
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Counted up before the screenshot checks, so a listed number means the frame that has just
    // been drawn.
    ++m_Frame;
    if (std::find(m_Settings.m_ScreenshotFrames.begin(), m_Settings.m_ScreenshotFrames.end(),
                  m_Frame) != m_Settings.m_ScreenshotFrames.end()) {
        SaveScreenshot("frame-" + std::to_string(m_Frame));
    }
    if (!m_PendingScreenshot.empty()) {
        SaveScreenshot(m_PendingScreenshot);
        m_PendingScreenshot.clear();
    }
    // The swap comes after the screenshots, since the back buffer's content is undefined once it
    // has been swapped.
    SDL_GL_SwapWindow(m_Window);
    return true;
}

// Called whenever the game applies its preferences. Comparing with m_ShownWindow keeps a change to
// some other setting from touching the window.
void GameApp::FollowWindowSettings(const PreferencesSaveData& a_Preferences) {
    const ShownWindow wanted{a_Preferences.m_ScreenResolutionIndex,
                             a_Preferences.m_FullScreenEnabled};
    // The first call is the game loading its preferences: the window opened as it was asked to.
    if (!m_ShownWindow) {
        m_ShownWindow = wanted;
        return;
    }
    if (wanted == *m_ShownWindow) {
        return;
    }
    // Mode and size are handled apart, so that changing one does not set the other again.
    if (wanted.m_FullScreen != m_ShownWindow->m_FullScreen) {
        SDL_SetWindowFullscreen(m_Window, wanted.m_FullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (wanted.m_SizeIndex != m_ShownWindow->m_SizeIndex) {
        // An index out of range takes the nearest size: with 4 sizes, 9 becomes 3 and -1 becomes
        // 0.
        const WindowSize size = kWindowSizes[static_cast<std::size_t>(
            std::clamp(wanted.m_SizeIndex, 0, static_cast<int>(kWindowSizes.size()) - 1))];
        SDL_SetWindowSize(m_Window, size.m_Width, size.m_Height);
    }
    // The size is read back because the system need not grant exactly what was asked for.
    SDL_GL_GetDrawableSize(m_Window, &m_ScreenWidth, &m_ScreenHeight);
    m_ShownWindow = wanted;
}

void GameApp::FollowIsland() {
    if (!GridManager::HasInstance()) {
        // Forgotten here, so that the next run's island centres the camera again.
        m_WasIslandShown = false;
        return;
    }
    const GridManager& grid = GridManager::Instance();
    // A smallest x above the largest stands for bounds that hold no ground yet.
    const bool hasIsland = grid.m_GroundBoundsMin.x <= grid.m_GroundBoundsMax.x;
    // Only the change from no island to an island moves the camera, so the player's own panning is
    // kept afterwards. Bounds from -4 to 7 give a middle of 1.5.
    if (hasIsland && !m_WasIslandShown) {
        // A new island: the camera starts over its middle.
        m_CameraControl.SnapToPoint(
            {static_cast<float>(grid.m_GroundBoundsMin.x + grid.m_GroundBoundsMax.x) * 0.5f, 0.0f,
             static_cast<float>(grid.m_GroundBoundsMin.y + grid.m_GroundBoundsMax.y) * 0.5f});
    }
    m_WasIslandShown = hasIsland;
}

// One panel serves every frame. The handle gives null once the scene has dropped the object, and
// then a new one is made.
platform::Object& GameApp::GetUiBlocker() {
    if (platform::Object* blocker = m_UiBlocker.Get()) {
        return *blocker;
    }
    platform::Object& blocker = platform::Scene::Get().Create<UiPanel>("UiPanel");
    m_UiBlocker = &blocker;
    return blocker;
}

void GameApp::ApplyShortcuts(const Shortcuts& a_Shortcuts) const {
    GameViewController* screen =
        ViewManager::HasInstance() ? ViewManager::Instance().GetGameViewController() : nullptr;
    if (!screen || !GameManager::HasInstance()) {
        return;
    }
    // Through the screen's presses only: a key does nothing where its button is not offered.
    const std::pair<bool, ShortcutKey> keys[] = {
        {a_Shortcuts.m_Rotate, ShortcutKey::Rotate},
        {a_Shortcuts.m_Skip, ShortcutKey::Skip},
        {a_Shortcuts.m_StartWave, ShortcutKey::StartWave},
        {a_Shortcuts.m_FastForward, ShortcutKey::FastForward},
        {a_Shortcuts.m_Pause, ShortcutKey::Pause},
        {a_Shortcuts.m_Options, ShortcutKey::Escape},
    };
    // Several keys in one frame are passed on in the order of the table, not in the order they
    // were pressed.
    for (const auto& [isPressed, key] : keys) {
        if (isPressed) {
            PressShortcut(*screen, key);
        }
    }
}

// Empties the event queue. The pointer's place and button live in members and last from frame to
// frame, while the wheel and the shortcuts go into the caller's fresh structs and count for this
// frame only.
void GameApp::PollEvents(RawInput& a_Input, Shortcuts& a_Shortcuts) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees every event too, whatever the game then does with it.
        ImGui_ImplSDL2_ProcessEvent(&event);
        switch (event.type) {
            case SDL_QUIT:
                m_Quit = true;
                break;
            case SDL_MOUSEMOTION:
                m_PointerX = static_cast<float>(event.motion.x);
                m_PointerY = static_cast<float>(event.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    m_PointerX = static_cast<float>(event.button.x);
                    m_PointerY = static_cast<float>(event.button.y);
                    m_PointerDown = true;
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) {
                    m_PointerDown = false;
                }
                break;
            case SDL_MOUSEWHEEL:
                a_Input.m_WheelDelta += static_cast<float>(event.wheel.y);
                break;
            case SDL_KEYDOWN:
                // Holding a key down sends repeats; dropping them gives one action for each press.
                if (event.key.repeat != 0) {
                    break;
                }
                switch (event.key.keysym.sym) {
                    case SDLK_r:
                        a_Shortcuts.m_Rotate = true;
                        break;
                    case SDLK_s:
                        a_Shortcuts.m_Skip = true;
                        break;
                    case SDLK_SPACE:
                        a_Shortcuts.m_StartWave = true;
                        break;
                    case SDLK_f:
                        a_Shortcuts.m_FastForward = true;
                        break;
                    case SDLK_ESCAPE:
                        a_Shortcuts.m_Options = true;
                        break;
                    case SDLK_p:
                        a_Shortcuts.m_Pause = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_WINDOWEVENT:
                // SDL sends this for sizes set by the program as well as by the user, so both keep
                // the drawable size current.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    SDL_GL_GetDrawableSize(m_Window, &m_ScreenWidth, &m_ScreenHeight);
                }
                break;
            default:
                break;
        }
    }
    // The arrow keys pan the camera.
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Each state is 0 or 1, so the axis is -1, 0 or 1, and opposite keys held together cancel out.
    a_Input.m_HorizontalAxis =
        static_cast<float>(keys[SDL_SCANCODE_RIGHT]) - static_cast<float>(keys[SDL_SCANCODE_LEFT]);
    a_Input.m_VerticalAxis =
        static_cast<float>(keys[SDL_SCANCODE_UP]) - static_cast<float>(keys[SDL_SCANCODE_DOWN]);
    a_Input.m_Pointer = {m_PointerX, m_PointerY};
    // This is the state after the last event of the frame. A press and its release in one batch
    // would leave it false, so the script sends them in different frames.
    a_Input.m_ButtonDown = m_PointerDown;
}

// Queues one left-button event if a_Changed is set, otherwise a plain move, for which a_Down is
// ignored. Places are cut to whole pixels: 412.7 becomes 412.
void GameApp::PushPointer(float a_X, float a_Y, bool a_Down, bool a_Changed) {
    SDL_Event event{};
    if (a_Changed) {
        event.type = a_Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = a_Down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = static_cast<Sint32>(a_X);
        event.button.y = static_cast<Sint32>(a_Y);
        event.button.windowID = SDL_GetWindowID(m_Window);
    } else {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = static_cast<Sint32>(a_X);
        event.motion.y = static_cast<Sint32>(a_Y);
        event.motion.windowID = SDL_GetWindowID(m_Window);
    }
    SDL_PushEvent(&event);
}

// Each action becomes the events a person's mouse and keys would send, one step per frame, so
// the game sees the hover before the press and the press before the release.
void GameApp::ApplyScript() {
    // A wait of n skips the next n frames: with 3, the fourth frame after the step runs the next
    // one.
    if (m_ScriptWait > 0) {
        --m_ScriptWait;
        return;
    }
    // Second half of ClickButton. It comes before the check for the script's end, so the last
    // click is released too. For a click in frame 10 the release goes out in frame 12 and the next
    // step runs in frame 14, or in frame 19 when ClickUntil has asked for 6 frames to settle.
    if (m_IsReleasePending) {
        m_IsReleasePending = false;
        PushPointer(m_PointerX, m_PointerY, false, true);
        m_ScriptWait = m_WaitAfterRelease;
        m_WaitAfterRelease = 1;
        return;
    }
    if (m_ScriptStep >= m_Settings.m_Script.size()) {
        return;
    }
    const ScriptedAction& action = m_Settings.m_Script[m_ScriptStep];
    // A step that is tried again raises m_ClickRetries, so its line is printed once and not every
    // frame.
    if (m_ClickRetries == 0) {
        std::printf("frame %d: script line %d\n", m_Frame, action.m_Line);
    }
    const auto cellPoint = [this](int a_X, int a_Y) {
        // A cell that cannot be projected gives a default point instead of stopping the script.
        const std::optional<platform::Vec3> at =
            m_Camera.WorldToScreen(GridManager::GridToWorldPosition({a_X, a_Y}));
        return at ? *at : platform::Vec3{};
    };
    // Leaving a case with break moves on to the next step; return keeps the same step for another
    // try.
    switch (action.m_Kind) {
        case ScriptedAction::Kind::Wait:
            m_ScriptWait = action.m_Frames;
            break;
        case ScriptedAction::Kind::Click: {
            const UiScreens::Rect* button = FindScriptButton(action);
            if (!button) {
                return;
            }
            ClickButton(*button);
            break;
        }
        case ScriptedAction::Kind::Hover: {
            const UiScreens::Rect* button = FindScriptButton(action);
            if (!button) {
                return;
            }
            PushPointer((button->m_MinX + button->m_MaxX) * 0.5f,
                        (button->m_MinY + button->m_MaxY) * 0.5f, false, false);
            m_ScriptWait = 1;
            break;
        }
        case ScriptedAction::Kind::ClickUntil: {
            const std::map<std::string, UiScreens::Rect>& buttons = m_Ui.GetButtons();
            // The goal is looked for before anything is clicked, so a step whose button is already
            // shown clicks nothing.
            if (buttons.contains(action.m_Label)) {
                m_ClickRetries = 0;
                break;
            }
            ++m_ClickRetries;
            // The labels are tried in the order the script gives them, and only the first one on
            // screen is clicked in a round. The step then stays and looks again after the release.
            for (const std::string& label : action.m_Labels) {
                if (const auto found = buttons.find(label); found != buttons.end()) {
                    std::printf("frame %d: script line %d clicks %s\n", m_Frame, action.m_Line,
                                label.c_str());
                    ClickButton(found->second);
                    m_WaitAfterRelease = kUntilSettleFrames;
                    return;
                }
            }
            // Nothing to press while a wave plays out.
            if (m_ClickRetries % 3600 == 0) {
                std::fprintf(stderr, "script line %d: still no button \"%s\" on screen\n",
                             action.m_Line, action.m_Label.c_str());
            }
            return;
        }
        case ScriptedAction::Kind::PressHeldGroup: {
            const TileGroup* held = GameManager::HasInstance()
                                        ? GameManager::Instance().m_TileGroupToBePlaced.Get()
                                        : nullptr;
            if (!held) {
                std::fprintf(stderr, "script line %d: no tile group is held\n", action.m_Line);
                // The step is not counted as done, so Run reports its line and returns the exit
                // code for an unfinished script.
                m_Quit = true;
                return;
            }
            const platform::Vec3 at = cellPoint(held->m_Origin.x, held->m_Origin.y);
            PushPointer(at.x, at.y, false, false);
            // The button stays down over the following steps until a Release, so moves in between
            // drag the group.
            PushPointer(at.x, at.y, true, true);
            m_ScriptWait = 1;
            break;
        }
        case ScriptedAction::Kind::PressCell: {
            const platform::Vec3 at = cellPoint(action.m_X, action.m_Y);
            PushPointer(at.x, at.y, false, false);
            PushPointer(at.x, at.y, true, true);
            m_ScriptWait = 1;
            break;
        }
        case ScriptedAction::Kind::MoveToCell: {
            const platform::Vec3 at = cellPoint(action.m_X, action.m_Y);
            PushPointer(at.x, at.y, false, false);
            m_ScriptWait = 1;
            break;
        }
        case ScriptedAction::Kind::Release:
            PushPointer(m_PointerX, m_PointerY, false, true);
            m_ScriptWait = 1;
            break;
        // The cleared event has a repeat count of 0, so PollEvents takes it as a fresh press.
        // Pushed events do not change SDL's keyboard state, so a scripted arrow key does not pan
        // the camera.
        case ScriptedAction::Kind::Key: {
            SDL_Event event{};
            event.type = SDL_KEYDOWN;
            event.key.keysym.sym = action.m_Key;
            event.key.windowID = SDL_GetWindowID(m_Window);
            SDL_PushEvent(&event);
            event.type = SDL_KEYUP;
            SDL_PushEvent(&event);
            m_ScriptWait = 1;
            break;
        }
        case ScriptedAction::Kind::Screenshot:
            // Only noted here: RunFrame saves it once this same frame has been drawn, before the
            // next step can change the screen.
            m_PendingScreenshot = action.m_Label;
            break;
    }
    ++m_ScriptStep;
}

// Looks the label up among the buttons drawn last. Null means try again next frame; the caller
// must then return without moving on. The result points into the UI's own map, so it is for use at
// once, not for keeping.
const UiScreens::Rect* GameApp::FindScriptButton(const ScriptedAction& a_Action) {
    const auto found = m_Ui.GetButtons().find(a_Action.m_Label);
    if (found == m_Ui.GetButtons().end()) {
        // Not drawn yet (a fade, a screen still coming): the step waits for it.
        if (++m_ClickRetries % 600 == 0) {
            std::fprintf(stderr, "script line %d: still no button \"%s\" on screen\n",
                         a_Action.m_Line, a_Action.m_Label.c_str());
        }
        return nullptr;
    }
    // Cleared on success, so that the next step is announced and counts its own tries.
    m_ClickRetries = 0;
    return &found->second;
}

// Aims at the middle of the button: edges at 100 and 180 give 140. The move goes first, so that
// the pointer is there when the press arrives.
void GameApp::ClickButton(const UiScreens::Rect& a_Rect) {
    const float x = (a_Rect.m_MinX + a_Rect.m_MaxX) * 0.5f;
    const float y = (a_Rect.m_MinY + a_Rect.m_MaxY) * 0.5f;
    PushPointer(x, y, false, false);
    PushPointer(x, y, true, true);
    // The release comes two frames later: hover and press, hold, release.
    m_IsReleasePending = true;
    m_ScriptWait = 1;
}

void GameApp::SaveScreenshot(const std::string& a_Name) {
    const int width = m_ScreenWidth;
    const int height = m_ScreenHeight;
    // Three bytes a pixel; the cast comes first, so that the whole product is worked out in
    // size_t.
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
    // OpenGL pads rows to 4 bytes by default. A width of 1366 makes rows of 4098 bytes, which
    // would be read as 4100 and run past the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    const std::string path = m_Settings.m_ScreenshotFolder + "/" + a_Name + ".png";
    // OpenGL rows run bottom-up.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(path.c_str(), width, height, 3, pixels.data(), width * 3)) {
        std::fprintf(stderr, "The screenshot %s could not be written\n", path.c_str());
        return;
    }
    std::printf("screenshot %s: %s\n", path.c_str(), DescribeScreen().c_str());
    // A picture of one colour means nothing was drawn, but while the start-up logo fades in a
    // flat frame is what the player sees.
    if (IsFlatPicture(pixels) && !UiScreens::IsLogoShown()) {
        std::fprintf(stderr, "The screenshot %s is blank\n", path.c_str());
        // The run goes on; Run turns this into its exit code at the end.
        m_BlankScreenshots = true;
    }
}

// The selected tower goes before the one under the pointer. The casts give null for anything that
// is not a TileTower, so a selected object of another kind falls through to the pointer, and null
// means that no tower is highlighted.
const TileTower* GameApp::GetHighlightedTower() const {
    if (!GameManager::HasInstance()) {
        return nullptr;
    }
    if (const auto* selected =
            dynamic_cast<const TileTower*>(GameManager::Instance().m_SelectedObject.Get())) {
        return selected;
    }
    return dynamic_cast<const TileTower*>(m_Input.RaycastTile());
}
