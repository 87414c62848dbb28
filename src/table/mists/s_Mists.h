#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

#include <vector>

class s_Level;
struct TUndoMistCloud;
class s_Mist;
struct s_levelData;

// The mists over parts of the table: they fade in once the deal has landed, each holding its
// own cards until lamps have cleared it.
class s_Mists : public platform::Component {
public:
    static inline platform::Ref<s_Mists> instance;

    // Kept from the level design; the fade-in starts without waiting for it.
    float startDelay = 1;
    // Set while the mists fade in.
    bool isAnimating = false;
    std::vector<platform::Ref<s_Mist>> mists;

    // The linked cards are iLevel's, named by group and position among the group's cards.
    static void LoadFromData(const s_levelData& iData, const s_Level& iLevel);
    static void DestroyAllMists();
    // The end of the deal: the mists fade in.
    static void StartMistsAnim();
    static bool isMistAnimNow();

    // Undo: every shown cloud of every mist with its health (none when the level has no mists),
    // and the clouds put back as listed; the list is emptied.
    static std::vector<TUndoMistCloud> GetActiveClouds();
    static void RestoreUndoClouds(std::vector<TUndoMistCloud>& iList);

    // The level's end: one layer off every misted card, every cloud goes.
    void Kill();
    // Not yet faded in.
    bool Appearing() const { return !shown; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Every mist's clouds collected and made transparent: once, as the level record has made
    // them by then.
    void Prepare();
    platform::Routine IShow();

    bool prepared = false;
    bool fading = false;
    bool shown = false;
};
