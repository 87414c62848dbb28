#pragma once

#include "campaign/location/TBuildType.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/math/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "presentation/s_ArrayFromImage.h"
#include "presentation/s_CropedTexture.h"

#include <functional>
#include <vector>

class s_BuildingFadeObject;

// The reveal of one building: its picture is shown from the bottom up (Build) or eaten away
// (Burn from the top, BurnIverted from the bottom) at the game's speeds, with sparks along
// the front, read from the picture's own shape, and a glow band that follows it.
class s_BuildEffect : public platform::Component {
public:
    TBuildType buildType = TBuildType::Build;
    // Mask pixels to world: pixel size x zoom, centred on the mask, plus maskOffSet.
    float zoom = 0.25f;
    // One spark a frame for this many lit pixels of the front row.
    int spreading = 5;
    float finishDelay = 0.25f;
    platform::Vector3 maskOffSet;
    std::vector<platform::Ref<platform::ParticleSystem>> fxs;
    // The building's shape, read from its picture.
    platform::Ref<s_ArrayFromImage> mask;
    // The building picture that is revealed.
    platform::Ref<s_CropedTexture> cropedTexture;
    // The glow band at the front.
    platform::Ref<platform::Transform> dispTr;
    std::vector<platform::Ref<platform::SpriteRenderer>> dispRends;
    bool hideOnFinish = true;

    // Runs the reveal; iCallback when it has ended.
    void DoBuild(std::function<void()> iCallback, std::vector<platform::Ref<s_BuildingFadeObject>> iFadeIn,
                 std::vector<platform::Ref<s_BuildingFadeObject>> iFadeOut);
    // The end of an Animation type's clip.
    void AnimationFinish();
    void HideIfNeeded();
    bool IsRunning() const { return running; }
    // 0..1 of the reveal now.
    float Progress() const { return progress; }
    // The speed of the type, progress per second.
    static float Speed(TBuildType iType);
    // The mask row of the front at progress t, for a mask of iRows rows.
    static int FrontRow(TBuildType iType, float t, int iRows);

private:
    platform::Routine IBuild(std::vector<platform::Ref<s_BuildingFadeObject>> iFadeIn,
                             std::vector<platform::Ref<s_BuildingFadeObject>> iFadeOut);
    void EmitAlongFront(int iRow);
    void Finish();

    std::function<void()> callback;
    bool running = false;
    float progress = 0;
};
