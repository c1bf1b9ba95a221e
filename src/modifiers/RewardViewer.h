#pragma once

#include "platform/Object.h"

// What a reward tells the card that shows it. The card display is presentation; the base shows
// nothing.
class RewardViewer : public platform::Object {
public:
    PLATFORM_OBJECT(RewardViewer)
    using Object::Object;

    virtual void SetCollected(bool /*a_WasCollected*/) {}
    virtual void OnRewardDestroyed() {}
    // The tile group the card previews was replaced.
    virtual void RedrawPreview() {}
};
