/*
 * Looks up a refusal's words by key before handing them to RefusedBecause.
 */
#include "presentation/PressResult.h"

#include "presentation/UiStrings.h"

PressResult PressResult::Refused(std::string_view a_Key) {
    return RefusedBecause(UiStrings::Get(a_Key));
}
