#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace platform {
class Animation;
class SpriteRenderer;
class Transform;
} // namespace platform
struct s_levelData;

// The spider that drops on its thread over the table as the level starts and spins its webs:
// the webbed cards are held until a burning torch kills it, and it climbs back up out of sight.
class s_Spider : public platform::Component {
public:
    static inline platform::Ref<s_Spider> instance;

    platform::AnimationCurve dropCurve;
    platform::AnimationCurve killCurve;
    platform::AnimationCurve showWebCurve;
    // The body (with its hit area and the thread above it) and the parent of the webs.
    platform::Ref<platform::Transform> spiderTr;
    platform::Ref<platform::Transform> webTr;
    platform::Ref<platform::Animation> strandAnim;
    platform::Ref<platform::Animation> spiderAnim;
    float dropSpeed = 0.5f;
    float killSpeed = 0.5f;
    float startDelay = 1;
    float webStartTime = 0.5f;
    bool isAnimating = false;

    // Makes the level's spider and its webs; none when the record is switched off.
    static void LoadFromData(const s_levelData& iData);
    static void DestroyAllSpiders();
    // The controller's start-up: a shown spider drops onto the table, with input off.
    static void ShowSpider();
    static bool isSpiderAnimNow();

    // The drop. It runs once: a spider that drops or has dropped is not dropped again.
    void StartAnimation();
    // The burning torch, or the level's end: the webs go, the spider climbs away and hides.
    void Kill();
    // Undo of the torch: at rest with its webs at once, and the webbed cards webbed again.
    void InstantShow();
    std::vector<platform::Transform*> GetWebsTrs() const;
    // Where the body rests on the table, wherever the drop or the kill has it now.
    platform::Vector3 RestingPoint() const;
    // Still to drop, dropping, or its webs still fading in.
    bool Appearing() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The resting and hanging points, and the webs made transparent: done once, on the first
    // of Start and ShowSpider, as the level record has placed the spider by then.
    void Prepare();
    void SetWebs(float a);
    platform::Routine IStartAnim(float iDelay);
    platform::Routine IShowWebs();
    platform::Routine IHideWebs();
    platform::Routine IKill();

    platform::Vector3 A;
    platform::Vector3 B;
    std::vector<platform::Ref<platform::SpriteRenderer>> webRends;
    std::vector<platform::Ref<platform::Transform>> webTrs;
    std::vector<platform::Vector3> webScales;
    std::vector<platform::Color> webColors;
    bool prepared = false;
    bool dropStarted = false;
    bool appeared = false;
    platform::RoutineHandle dropRoutine;
    platform::RoutineHandle websRoutine;
};
