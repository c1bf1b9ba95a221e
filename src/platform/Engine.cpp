#include "platform/Engine.h"

#include "platform/Clock.h"
#include "platform/OverlapWorld.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"
#include "platform/Tween.h"

namespace platform {

void ResetEngine() {
    // Objects first: their OnObjectDestroyed hooks and destructors may still remove volumes or
    // start sequences and tweens, which the clears below then drop.
    Scene::Get().Clear();
    OverlapWorld::Get().Clear();
    Sequences::Get().Clear();
    Tweens::Get().Clear();
    Clock::Get().Reset();
}

}  // namespace platform
