#pragma once

#include "core/flow/LayerGuard.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rich text cut where its colour changes, for a front end that draws "<color=#RRGGBB>" tags as
// colours; every run's text is plain (see RichText::ToPlainText).
namespace RichText {

struct ColouredRun {
    std::string m_Text;
    // 0xRRGGBB; none where the text keeps the front end's own colour.
    std::optional<std::uint32_t> m_Colour;

    friend bool operator==(const ColouredRun&, const ColouredRun&) = default;
};

// Colours nest: "</color>" goes back to the colour before. A tag that is not a six-digit
// colour ("<color=red>", "<color=#12>") leaves the colour as it was.
std::vector<ColouredRun> SplitColourRuns(std::string_view a_Text);

}  // namespace RichText
