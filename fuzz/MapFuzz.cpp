#include "MapFixture.h"
#include "SimReadersFuzz.h"

// An island drawn as text for `sim wave --map`; only read, not built (building needs a run).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_Data, std::size_t a_Size) {
    const std::string_view text = fuzz::AsText(a_Data, a_Size);
    std::istringstream input{std::string(text)};
    MapFixture::Limits limits;
    limits.m_Text = fuzz::SmallLimits();
    limits.m_MaxRows = 16;
    limits.m_MaxColumns = 16;
    MapFixture map;
    if (!map.Parse(input, limits)) {
        fuzz::RequireFailure(map.GetFailure(), fuzz::CountLines(text));
    }
    return 0;
}
