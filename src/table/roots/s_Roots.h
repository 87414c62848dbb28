#pragma once

#include "platform/curve/AnimationCurve.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <vector>

namespace platform {
class BoxCollider2D;
class SpriteRenderer;
class Transform;
} // namespace platform
class s_Roots_root;
struct s_levelData;

// The roots that grow over the table once the deal has landed and hold the rooted cards. Each
// scythe cut takes one hold off every rooted card and one point of health off every piece.
class s_Roots : public platform::Component {
public:
    static inline platform::Ref<s_Roots> instance;

    // Kept from the level design; the grow-in starts without waiting for it.
    float startDelay = 1;
    platform::AnimationCurve showRootCurve;
    // The parent of the pieces.
    platform::Ref<platform::Transform> rootsTr;
    // The scythe's hit area, placed by the level file.
    platform::Ref<platform::BoxCollider2D> boxCollider2d;
    bool isAnimating = false;

    static void LoadFromData(const s_levelData& iData);
    static void DestroyAllRoots();
    // The end of the deal: the roots grow in.
    static void StartRootsAnim();
    static bool isRootsAnimNow();

    // The scythe: one hold off every rooted card, one cut to every piece still standing.
    void Hit();
    // The level's end: every rooted card loses a hold, every piece dies.
    void Kill();
    std::vector<platform::Transform*> GetRootsTrs() const;
    // The pieces still there, with their health.
    std::vector<const s_Roots_root*> GetPieces() const;
    // Not yet grown in.
    bool Appearing() const { return !grown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The pieces collected and made transparent: once, as the level record has made them by then.
    void Prepare();
    platform::Routine IGrow();

    std::vector<platform::Ref<platform::SpriteRenderer>> rootsRends;
    std::vector<platform::Ref<platform::SpriteRenderer>> baseRends;
    std::vector<platform::Ref<platform::Transform>> rootsTrs;
    std::vector<platform::Vector3> rootsScales;
    std::vector<platform::Color> rootsColors;
    bool prepared = false;
    bool growing = false;
    bool grown = false;
};
