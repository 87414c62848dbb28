#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Plays named clips on its object: one at a time with Play, or several blended while
// CrossFade moves the weight from the others to one. Clips advance with the scaled frame
// time (or the unscaled one, for panels shown while the game is paused), and their events
// call named operations of the object's components.
class Animation : public Component {
public:
    // The first clip added is the default clip unless another is chosen.
    void AddClip(AnimationClipPtr clip);
    const AnimationClip* GetClip(std::string_view name) const;
    const AnimationClip* clip() const;
    void SetClip(std::string_view name);
    // Plays the default clip when the component starts and whenever its object becomes
    // active again.
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    bool unscaledTime() const { return unscaledTime_; }
    void SetUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }

    // Plays the clip alone at full weight, from where it stands (the start unless it was
    // playing or its time was set). False for an unknown clip.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in and every other clip out over fadeLength seconds.
    bool CrossFade(std::string_view name, float fadeLength = 0.3f);
    // Stops and rewinds every clip, or one.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const;

    // Time as a fraction of the clip's length; setting it applies the clip's values at once
    // when it is playing.
    void SetNormalizedTime(std::string_view name, float normalized);
    float NormalizedTime(std::string_view name) const;
    void SetSpeed(std::string_view name, float speed);

    // Applies the playing clips' values at their current times.
    void Sample();

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    struct State {
        AnimationClipPtr clip;
        float time = 0;
        float speed = 1;
        float weight = 0;
        float targetWeight = 0;
        float fadeRate = 0; // weight per second
        bool playing = false;
    };

    State* Find(std::string_view name);
    const State* Find(std::string_view name) const;
    void Advance(float dt);
    void Fire(const std::vector<std::string>& operations);
    void PlayAutomatically();

    std::vector<State> states_;
    std::string default_;
    bool playAutomatically_ = true;
    bool unscaledTime_ = false;
    bool started_ = false;
};

} // namespace platform
