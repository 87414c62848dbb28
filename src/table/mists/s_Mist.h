#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace platform {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
} // namespace platform
class s_LevelCard;
class s_MistCloud;

// One mist: a bank of clouds over its own cards. Each lamp takes one layer off its cards and one
// point of health off each of its clouds; once no cloud stands it takes no more lamps.
class s_Mist : public platform::Component {
public:
    std::vector<platform::Ref<s_LevelCard>> mistedCards;
    platform::AnimationCurve showMistCurve;
    std::vector<platform::Ref<s_MistCloud>> sClouds;
    // The parent of the clouds.
    platform::Ref<platform::Transform> mistTr;
    // The lamp's hit area, placed by the level file.
    platform::Ref<platform::BoxCollider2D> boxCollider2d;

    // The lamp: its cards lose a layer, its clouds a point of health.
    void Hit();
    // Clouds with health above 0.
    int GetCloudsCount() const;
    // The level's end: every cloud goes.
    void Kill();
    // One step of the fade-in at t in 0..1.
    void UpdateStartAnim(float value);
    std::vector<platform::Transform*> GetCloudsTrs() const;
    // The clouds collected and made transparent.
    void Prepare();

private:
    std::vector<platform::Ref<platform::SpriteRenderer>> cloudsRends;
    std::vector<platform::Ref<platform::Transform>> cloudsTrs;
    std::vector<platform::Vector3> cloudsScales;
    std::vector<platform::Color> cloudsColors;
};
