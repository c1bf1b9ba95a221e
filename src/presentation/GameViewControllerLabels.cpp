/*
 * Composes the HUD and button texts from translated strings, resource amounts and sprite tags. The
 * getters build their text afresh on each call and keep nothing, while UpdatePlacementButton
 * stores a label and two flags that stay until its next call. The wave texts depend on the game
 * mode, since an endless run has no total to show.
 */
#include <string>

#include "core/ResourceManager.h"
#include "core/RunServices.h"
#include "core/flow/GameFlowManager.h"
#include "core/flow/GameManager.h"
#include "platform/Localisation.h"
#include "presentation/GameViewController.h"
#include "presentation/UiStrings.h"

// The texts the screen shows; the sprite and size tags are part of them.

namespace {

std::string UiText(std::string_view a_Key) {
    return platform::Localisation::Get().GetString("UI", a_Key);
}

std::string Amount(Resource a_Resource) {
    return std::to_string(ResourceManager::Instance().GetResource(a_Resource));
}

}  // namespace

std::string GameViewController::GetResourceLine() const {
    // The income follows the coins at 85 percent size. The size is set back to 100 right after it,
    // or the bridge and bomb counts would shrink too.
    return "<sprite=0>" + Amount(Resource::Lives) + " <sprite=1>" + Amount(Resource::Coins) +
           "<size=85%>+" + Amount(Resource::Income) + "<size=100%> <sprite=3>" +
           Amount(Resource::Bridges) + "<sprite=8>" + Amount(Resource::Bombs);
}

std::string GameViewController::GetStartWaveLabel() const {
    const GameFlowManager& flow = GameFlowManager::Instance();
    // The resource is one behind the wave about to start. With 4 stored and 20 waves in the mode,
    // the label ends in 5/20.
    const int wave = ResourceManager::Instance().GetResource(Resource::Wave) + 1;
    const std::string label = UiText("UI_Button_StartWave") + " <sprite=2>" + std::to_string(wave);
    if (flow.m_GameMode == DescriptionGameMode::Type::Endless) {
        return label;
    }
    const int numWaves = flow.GetNumWavesByCurrentGameMode();
    // The last wave has a text of its own without a number: with 20 waves, a stored 19 gives 20
    // and matches.
    if (wave == numWaves) {
        return UiText("UI_Button_StartFinalWave");
    }
    return label + "/" + std::to_string(numWaves);
}

std::string GameViewController::GetWaveLabel() const {
    const GameFlowManager& flow = GameFlowManager::Instance();
    // One is added here as on the start button, so both name the same wave.
    const std::string wave =
        std::to_string(ResourceManager::Instance().GetResource(Resource::Wave) + 1);
    if (flow.m_GameMode == DescriptionGameMode::Type::Endless) {
        return UiText("UI_Label_Wave") + " " + wave;
    }
    return UiText("UI_Label_Wave") + " " +
           UiStrings::Format("UI_Label_WaveOutOf", wave,
                             std::to_string(flow.GetNumWavesByCurrentGameMode()));
}

std::string GameViewController::GetPlacementError() const {
    // With no game manager or no held group the error is empty, and the grid is not asked.
    const TileGroup* held =
        GameManager::HasInstance() ? GameManager::Instance().m_TileGroupToBePlaced.Get() : nullptr;
    // The island's own check words it, as it does when a placement is refused.
    return held ? RunServices::Get().m_Grid->CheckPlacement(*held).m_ErrorMessage : std::string();
}

void GameViewController::UpdatePlacementButton(bool a_CanBePlaced, int a_NumBridges, int a_NumBombs,
                                               bool) {
    // The two flags are opposites, so exactly one of them is set after a call.
    m_Display.m_PlaceButtonAvailable = a_CanBePlaced;
    m_Display.m_PlacementErrorButton = !a_CanBePlaced;
    if (!a_CanBePlaced) {
        m_PlaceButtonLabel = UiText("UI_Button_PlaceNotAllowed");
    } else if (a_NumBridges > 0 || a_NumBombs > 0) {
        // A count of zero is left out: 2 bridges and 0 bombs add one icon followed by 2. A refused
        // placement never gets here, so its label shows no counts.
        m_PlaceButtonLabel = UiText("UI_Button_PlaceWithResources") + " ";
        if (a_NumBridges > 0) {
            m_PlaceButtonLabel += "<sprite=3>" + std::to_string(a_NumBridges);
        }
        if (a_NumBombs > 0) {
            m_PlaceButtonLabel += "<sprite=8>" + std::to_string(a_NumBombs);
        }
    } else {
        m_PlaceButtonLabel = UiText("UI_Button_Place");
    }
}
