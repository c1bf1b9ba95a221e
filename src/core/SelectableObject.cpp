#include "core/SelectableObject.h"

#include "core/GameManager.h"

void SelectableObject::OnInputUpAsTap() {
    GameManager::Instance().SelectTile(this);
}
