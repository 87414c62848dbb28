#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// The location screen: which location it is, and the shade that darkens its background while
// a level is played.
class s_Location : public platform::Component {
public:
    static inline platform::Ref<s_Location> instance;

    int location = 0;
    bool doGameShadow = true;
    platform::Ref<platform::SpriteRenderer> gameShadowRend;

    // The shade comes in when a level starts and goes when the building screen shows.
    static void FadeIn();
    static void FadeOut();

protected:
    void Awake() override;

private:
    platform::Routine IFade(float iTo);

    float shadowAlpha = 0;
};
