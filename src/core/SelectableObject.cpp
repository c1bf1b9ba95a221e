/*
 * Hands a tap to the registered run; without one, nothing is selected.
 */
#include "core/SelectableObject.h"

#include "core/RunServices.h"

void SelectableObject::OnInputUpAsTap() {
    RunServices::Get().GetGame().SelectTile(this);
}
