#pragma once

#include "campaign/map/TMapLevelStatus.h"
#include "platform/math/Vector.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <array>

// One level's button on the map: its picture by status, the stars earned, the mark of a
// level whose mana was all collected, the player's marker on the furthest open level, and
// the highlight (a glow, a lift and the number plate) while the pointer is near.
class s_mapLevel : public platform::Component {
public:
    int location = 0;
    platform::Ref<platform::Transform> objTr;
    platform::Ref<platform::SpriteRenderer> baseRend;
    platform::Ref<platform::SpriteRenderer> lightedRend;
    std::array<platform::Ref<platform::GameObject>, 3> starsEmpty;
    std::array<platform::Ref<platform::GameObject>, 3> starsCompleted;
    platform::Ref<platform::GameObject> completedObj;
    platform::Ref<platform::Transform> levPanelTr;
    platform::Ref<platform::TextLabel> levCaption;
    platform::Ref<platform::SortingGroup> sortGroup;
    // The sorting group's order while the button is lit.
    int highlightedOrder = 50;
    platform::Ref<platform::GameObject> playerObj;
    // The button's picture for each status, by its value.
    std::array<platform::SpritePtr, 4> statusSprites;

    int level = 0;
    // 0..1: how far the highlight has come in.
    float animCounter = 0;
    platform::Vector3 startPos;

    // The stars a level entry stands for: the entry is stars + 1 once passed, 0 never played.
    static int StarsOf(int iLevelEntry);
    // Level iLevel's status with iLastOpened the furthest open level, on a difficulty the
    // player has completed or not, its mana all collected or not.
    static TMapLevelStatus StatusOf(int iLevel, int iLastOpened, bool iDifficultyCompleted, bool iManaCollected);

    // Shows the button as the current profile has it, the furthest open level being iLastOpened.
    void Initialize(int iLastOpened, bool iDifficultyCompleted);
    int Stars() const { return stars; }
    void SetStars(int iStars);
    TMapLevelStatus Status() const { return status; }
    void SetStatus(TMapLevelStatus iStatus);

    // The pointer is near: the highlight comes in. FadeOut lets it go again.
    void OnOver();
    void FadeOut();
    // Pressed and released: the pre-start panel opens for it, if the tutorial allows.
    void OnClick();
    // Plays the level unless the location before it is still being built.
    void StartLevel();
    // Lays the highlight out at progress iCounter (0..1).
    void UpdateAnimation(float iCounter);
    // Whether the highlight is still coming in or going.
    bool Animating() const;

private:
    bool over = false;
    int stars = 0;
    TMapLevelStatus status = TMapLevelStatus::NotAvaliable;
};
