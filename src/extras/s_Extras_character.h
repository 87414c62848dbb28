#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class s_Alpha;
class s_Extras_characters;

// One page of the character gallery: a portrait with its name and text, fading as one.
class s_Extras_character : public platform::Component {
public:
    // A page fades in or out in 0.8 seconds.
    static constexpr float kSpeed = 1.25f;

    platform::Ref<s_Alpha> sAlpha;
    platform::Ref<platform::TextLabel> nameCaption, textCaption;
    platform::Ref<s_Extras_characters> extraCharacters;

    void Open();
    void Close();

private:
    platform::Routine IFade(float iFrom, float iTo);

    platform::RoutineHandle fading;
};
