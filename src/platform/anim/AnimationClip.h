#pragma once

#include "platform/curve/AnimationCurve.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

// The object properties a clip can drive. Rotation is by Euler angles in degrees; colour
// and alpha go to the object's renderer; Active shows the object at values of 0.5 and up.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    ColorR,
    ColorG,
    ColorB,
    Alpha,
    Active,
};

enum class WrapMode {
    Once,         // stops at the end, keeping the last values
    Loop,         // starts again from the beginning
    ClampForever, // holds the last values and counts as playing until stopped
};

// One curve on one property of the animated object or of an object below it, named by its
// path of names from the animated object ("" is the object itself, "body/face" a grandchild).
struct AnimationTrack {
    std::string path;
    AnimatedProperty property;
    AnimationCurve curve;
};

// A marked moment of a clip that calls the named operation of the animated object's
// components (see AnimationEventReceiver).
struct AnimationEvent {
    float time;
    std::string operation;
};

// A named clip made in code: key-framed tracks, events and a length in seconds.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrap = WrapMode::Once);

    AnimationClip& Track(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& Event(float time, std::string operation);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    WrapMode wrapMode() const { return wrap_; }
    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // In time order.
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    std::string name_;
    float length_;
    WrapMode wrap_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

} // namespace platform
