/*
 * Walks the text once, collecting a stretch of one colour in pending and keeping the open colours
 * on a stack. A colour tag first flushes what was collected under the old colour, and flush makes
 * it plain and adds it to the runs. So "a<color=#FF0000>b</color>c" gives a, b in 0xFF0000 and c,
 * the outer two without a colour.
 */
#include "presentation/RichTextRuns.h"

#include <charconv>

#include "presentation/RichText.h"

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// The six hex digits of "<color=#RRGGBB>" (eight with an alpha, which is dropped).
std::optional<std::uint32_t> ParseColour(std::string_view a_Digits) {
    if (a_Digits.size() != 6 && a_Digits.size() != 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const char* end = a_Digits.data() + a_Digits.size();
    const auto [at, error] = std::from_chars(a_Digits.data(), end, value, 16);
    // The digits must fill the whole view: "12345G" stops early and is rejected.
    if (error != std::errc() || at != end) {
        return std::nullopt;
    }
    // The alpha is the lowest byte: 0xFF000080 becomes 0xFF0000.
    return a_Digits.size() == 8 ? value >> 8 : value;
}

}  // namespace

std::vector<RichText::ColouredRun> RichText::SplitColourRuns(std::string_view a_Text) {
    std::vector<ColouredRun> runs;
    // The bottom entry stands for the front end's own colour and is never popped, so
    // colours.back() always exists.
    std::vector<std::optional<std::uint32_t>> colours = {std::nullopt};
    std::string pending;
    const auto flush = [&] {
        std::string plain = ToPlainText(pending);
        pending.clear();
        if (plain.empty()) {
            return;
        }
        // Neighbours of equal colour are merged, as when a tag repeats the current colour.
        if (!runs.empty() && runs.back().m_Colour == colours.back()) {
            runs.back().m_Text += plain;
        } else {
            runs.push_back({std::move(plain), colours.back()});
        }
    };
    std::size_t at = 0;
    while (at < a_Text.size()) {
        const std::size_t open = a_Text.find('<', at);
        if (open == std::string_view::npos) {
            pending.append(a_Text.substr(at));
            break;
        }
        pending.append(a_Text.substr(at, open - at));
        const std::string_view rest = a_Text.substr(open);
        const std::size_t close = rest.find('>');
        if (rest.substr(0, kClose.size()) == kClose) {
            flush();
            if (colours.size() > 1) {
                colours.pop_back();
            }
            at = open + kClose.size();
        } else if (rest.substr(0, kOpen.size()) == kOpen && close != std::string_view::npos) {
            flush();
            const std::optional<std::uint32_t> colour =
                ParseColour(rest.substr(kOpen.size(), close - kOpen.size()));
            // Unreadable digits push the current colour again, so that the tag's own "</color>"
            // has an entry to pop.
            colours.push_back(colour ? colour : colours.back());
            // close was found in rest, so it counts from open.
            at = open + close + 1;
        } else {
            // Any other tag is left for the plain form to drop or turn into a word.
            const std::size_t end = close == std::string_view::npos ? rest.size() : close + 1;
            pending.append(rest.substr(0, end));
            at = open + end;
        }
    }
    flush();
    return runs;
}
