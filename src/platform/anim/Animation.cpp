/*
 * Plays named clips on an object and its children, blending those that run at once by weight. Play
 * and CrossFade set up the states and wake the component; each Update then moves times and weights
 * on in Advance, which calls Sample to blend and write the properties, ends finished or faded-out
 * states and last fires the events it passed. Sample works out all values before Apply writes the
 * first, so its own writes cannot feed back into the same pass. When nothing plays any more the
 * component stops asking for frames until it is woken again.
 */
#include "platform/anim/Animation.h"

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/io/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {

namespace {

// The blended value of one property of one object.
struct Blend {
    float sum = 0;
    float weight = 0;
};

using Target = std::pair<GameObject*, AnimatedProperty>;

bool IsRotation(AnimatedProperty p)
{
    return p == AnimatedProperty::RotationX || p == AnimatedProperty::RotationY || p == AnimatedProperty::RotationZ;
}

// The property's value as it stands, used to fill in weight that no clip supplies. Without a
// renderer the colour counts as opaque white.
float Current(GameObject& o, AnimatedProperty p)
{
    const Transform& t = o.transform();
    const Renderer* r = o.GetComponent<Renderer>();
    const Color c = r ? r->color() : Color::white();
    switch (p) {
    case AnimatedProperty::PositionX: return t.localPosition().x;
    case AnimatedProperty::PositionY: return t.localPosition().y;
    case AnimatedProperty::PositionZ: return t.localPosition().z;
    case AnimatedProperty::RotationX: return t.localEulerAngles().x;
    case AnimatedProperty::RotationY: return t.localEulerAngles().y;
    case AnimatedProperty::RotationZ: return t.localEulerAngles().z;
    case AnimatedProperty::ScaleX: return t.localScale().x;
    case AnimatedProperty::ScaleY: return t.localScale().y;
    case AnimatedProperty::ScaleZ: return t.localScale().z;
    case AnimatedProperty::ColorR: return c.r;
    case AnimatedProperty::ColorG: return c.g;
    case AnimatedProperty::ColorB: return c.b;
    case AnimatedProperty::Alpha: return c.a;
    case AnimatedProperty::Active: return o.activeSelf() ? 1.0f : 0.0f;
    }
    return 0;
}

// Changes are collected per transform part and written once, and axes without a value keep their
// present one: a clip driving only PositionX leaves y and z alone.
void Apply(GameObject& o, const std::map<AnimatedProperty, float>& values)
{
    Transform& t = o.transform();
    Vector3 position = t.localPosition(), scale = t.localScale();
    Vector3 euler{};
    bool moved = false, turned = false, scaled = false;
    Renderer* renderer = o.GetComponent<Renderer>();
    Color color = renderer ? renderer->color() : Color::white();
    bool coloured = false;
    for (const auto& [p, v] : values) {
        // The angles are read only when a rotation is animated, and only once, so a second axis
        // does not overwrite the first.
        if (IsRotation(p) && !turned) {
            euler = t.localEulerAngles();
            turned = true;
        }
        switch (p) {
        case AnimatedProperty::PositionX:
            position.x = v;
            moved = true;
            break;
        case AnimatedProperty::PositionY:
            position.y = v;
            moved = true;
            break;
        case AnimatedProperty::PositionZ:
            position.z = v;
            moved = true;
            break;
        case AnimatedProperty::RotationX: euler.x = v; break;
        case AnimatedProperty::RotationY: euler.y = v; break;
        case AnimatedProperty::RotationZ: euler.z = v; break;
        case AnimatedProperty::ScaleX:
            scale.x = v;
            scaled = true;
            break;
        case AnimatedProperty::ScaleY:
            scale.y = v;
            scaled = true;
            break;
        case AnimatedProperty::ScaleZ:
            scale.z = v;
            scaled = true;
            break;
        case AnimatedProperty::ColorR:
            color.r = v;
            coloured = true;
            break;
        case AnimatedProperty::ColorG:
            color.g = v;
            coloured = true;
            break;
        case AnimatedProperty::ColorB:
            color.b = v;
            coloured = true;
            break;
        case AnimatedProperty::Alpha:
            color.a = v;
            coloured = true;
            break;
        case AnimatedProperty::Active: break;
        }
    }
    if (moved) t.SetLocalPosition(position);
    if (turned) t.SetLocalEulerAngles(euler);
    if (scaled) t.SetLocalScale(scale);
    if (coloured && renderer) renderer->SetColor(color);
    // Comes last, so an object being switched on already has its new pose. A blended value counts
    // as on from 0.5 up.
    if (const auto it = values.find(AnimatedProperty::Active); it != values.end()) o.SetActive(it->second >= 0.5f);
}

// An empty path means the animated object itself; a path that finds nothing gives null, and Sample
// skips that track.
GameObject* Resolve(GameObject& root, const std::string& path)
{
    if (path.empty()) return &root;
    Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

} // namespace

void Animation::AddClip(AnimationClipPtr clip)
{
    if (!clip) return;
    // A clip of the same name takes the old one's place while the state keeps its time, weight and
    // playing flag.
    if (State* existing = Find(clip->name())) {
        existing->clip = std::move(clip);
        return;
    }
    // The first clip added becomes the default. Its name is read before the move below, which
    // leaves clip null.
    if (default_.empty()) default_ = clip->name();
    states_.push_back(State{std::move(clip)});
}

Animation::State* Animation::Find(std::string_view name)
{
    for (State& s : states_)
        if (s.clip->name() == name) return &s;
    return nullptr;
}

const Animation::State* Animation::Find(std::string_view name) const
{
    return const_cast<Animation*>(this)->Find(name);
}

const AnimationClip* Animation::GetClip(std::string_view name) const
{
    const State* s = Find(name);
    return s ? s->clip.get() : nullptr;
}

const AnimationClip* Animation::clip() const
{
    return GetClip(default_);
}

void Animation::SetClip(std::string_view name)
{
    if (Find(name)) default_ = std::string(name);
}

bool Animation::Play()
{
    return Play(default_);
}

// Makes the named clip the only one, at full weight and without a fade. Its time is left alone, so
// a position given by SetNormalizedTime while stopped is where it starts; the others are rewound.
bool Animation::Play(std::string_view name)
{
    State* target = Find(name);
    if (!target) {
        Log::Warning("no animation clip '" + std::string(name) + "' on " + gameObject().name());
        return false;
    }
    for (State& s : states_) {
        if (&s == target) continue;
        s.playing = false;
        s.time = 0;
        s.weight = 0;
    }
    target->playing = true;
    target->weight = target->targetWeight = 1;
    target->fadeRate = 0;
    // Shows the clip's pose at once instead of at the next Update.
    Sample();
    KeepAwake(true);
    return true;
}

// Sends every state towards its new weight, 1 for the named clip and 0 for the others; Advance
// does the fading. A fadeLength of 0.25 gives a rate of 4 per second, so a frame of 0.05 s moves a
// weight by 0.2.
bool Animation::CrossFade(std::string_view name, float fadeLength)
{
    State* target = Find(name);
    if (!target) {
        Log::Warning("no animation clip '" + std::string(name) + "' on " + gameObject().name());
        return false;
    }
    if (fadeLength <= 0) return Play(name);
    const float rate = 1.0f / fadeLength;
    for (State& s : states_) {
        s.targetWeight = &s == target ? 1.0f : 0.0f;
        s.fadeRate = rate;
    }
    // A target still playing, perhaps fading out, goes on from its present time and weight, so
    // turning back to it does not jump.
    if (!target->playing) {
        target->playing = true;
        target->time = 0;
        target->weight = 0;
    }
    KeepAwake(true);
    return true;
}

// Rewinds the states but writes no properties: the object keeps its last pose.
void Animation::Stop()
{
    for (State& s : states_) {
        s.playing = false;
        s.time = 0;
        s.weight = 0;
    }
}

void Animation::Stop(std::string_view name)
{
    if (State* s = Find(name)) {
        s->playing = false;
        s->time = 0;
        s->weight = 0;
    }
}

bool Animation::IsPlaying() const
{
    return std::any_of(states_.begin(), states_.end(), [](const State& s) { return s.playing; });
}

bool Animation::IsPlaying(std::string_view name) const
{
    const State* s = Find(name);
    return s && s->playing;
}

void Animation::SetNormalizedTime(std::string_view name, float normalized)
{
    State* s = Find(name);
    if (!s || std::isnan(normalized)) return;
    s->time = normalized * s->clip->length();
    // A stopped clip only remembers the position. Neither case fires events, which Advance alone
    // collects.
    if (s->playing) Sample();
}

float Animation::NormalizedTime(std::string_view name) const
{
    const State* s = Find(name);
    if (!s || s->clip->length() <= 0) return 0;
    return s->time / s->clip->length();
}

void Animation::SetSpeed(std::string_view name, float speed)
{
    if (State* s = Find(name)) s->speed = speed;
}

void Animation::Start()
{
    started_ = true;
    PlayAutomatically();
}

void Animation::OnEnable()
{
    // The first time waits for Start, so clips added after the component still play.
    if (started_) PlayAutomatically();
}

void Animation::PlayAutomatically()
{
    // The check with Find keeps Play from logging a warning on a component without clips.
    if (playAutomatically_ && !IsPlaying() && Find(default_)) Play();
}

void Animation::Update()
{
    Advance(unscaledTime_ ? Time::unscaledDeltaTime() : Time::deltaTime());
    // Asked after Advance, since an event fired there may have started or stopped a clip.
    KeepAwake(IsPlaying());
}

void Animation::Advance(float dt)
{
    std::vector<std::string> due;
    for (State& s : states_) {
        if (!s.playing) continue;
        const AnimationClip& clip = *s.clip;
        const float length = clip.length();
        const float before = s.time;
        const bool starting = before <= 0;
        float after = before + dt * s.speed;
        // Events in (before, after], and at the very start those at 0 too.
        auto collect = [&](float from, float to, bool inclusiveFrom) {
            for (const AnimationEvent& e : clip.events())
                if ((e.time > from || (inclusiveFrom && e.time >= from)) && e.time <= to) due.push_back(e.operation);
        };
        bool finished = false;
        // The step is split at the clip's end: with length 1, going from 0.9 to 1.2 collects the
        // events in (0.9, 1], wraps to 0.2 and collects those from 0 to 0.2.
        if (clip.wrapMode() == WrapMode::Loop && length > 0 && after >= length) {
            collect(before, length, starting);
            after = std::fmod(after, length);
            collect(0, after, true);
        } else if (after >= length) {
            collect(before, length, starting);
            after = length;
            finished = clip.wrapMode() == WrapMode::Once;
        } else {
            collect(before, after, starting);
        }
        s.time = after;
        if (s.fadeRate > 0) {
            const float step = s.fadeRate * dt;
            s.weight = s.weight < s.targetWeight ? std::min(s.targetWeight, s.weight + step)
                                                 : std::max(s.targetWeight, s.weight - step);
            // The comparison can be exact because min and max return the target itself once it is
            // reached.
            if (s.weight == s.targetWeight) s.fadeRate = 0;
        }
        if (finished) s.time = length;
    }
    // Runs before the states are ended: Sample skips those not playing, so a Once clip would
    // otherwise lose its final pose.
    Sample();
    for (State& s : states_) {
        const bool faded = s.targetWeight <= 0 && s.weight <= 0 && s.fadeRate == 0;
        const bool ended = s.clip->wrapMode() == WrapMode::Once && s.time >= s.clip->length();
        if (s.playing && (faded || ended)) {
            s.playing = false;
            s.time = 0;
        }
    }
    // Last, once no loop over states_ is running: an operation may play, stop or add clips on this
    // very component.
    Fire(due);
}

void Animation::Sample()
{
    std::map<Target, Blend> blends;
    float total = 0;
    for (const State& s : states_) {
        if (!s.playing || s.weight <= 0) continue;
        total += s.weight;
        for (const AnimationTrack& track : s.clip->tracks()) {
            GameObject* target = Resolve(gameObject(), track.path);
            if (!target) continue;
            Blend& b = blends[{target, track.property}];
            b.sum += track.curve.Evaluate(s.time) * s.weight;
            b.weight += s.weight;
        }
    }
    // Where the weights do not add up to one (a fade in from rest), the rest is the
    // property's own value.
    std::map<GameObject*, std::map<AnimatedProperty, float>> values;
    for (const auto& [target, b] : blends) {
        // Two tracks of one clip may drive the same property and push b.weight past total, hence
        // the larger of the two. With clip A at 0.6 giving 10, clip B at 0.4 not driving the
        // property and a present value of 5, the result is (6 + 5 * 0.4) / 1 = 8.
        const float w = std::max(total, b.weight);
        float v = b.sum / w;
        // A single clip at 0.25 giving 8 over a present value of 4 yields 2 + 4 * 0.75 = 5.
        if (w < 1) v = b.sum + Current(*target.first, target.second) * (1 - w);
        else if (b.weight < w)
            v = (b.sum + Current(*target.first, target.second) * (w - b.weight)) / w;
        values[target.first][target.second] = v;
    }
    for (const auto& [object, properties] : values) Apply(*object, properties);
}

void Animation::Fire(const std::vector<std::string>& operations)
{
    for (const std::string& operation : operations) {
        // Gathered first: an operation may add components to the object.
        std::vector<Ref<Component>> receivers;
        for (const auto& component : gameObject().components())
            if (dynamic_cast<AnimationEventReceiver*>(component.get())) receivers.emplace_back(component.get());
        // Every receiver found gets the operation: the call stands before the || below, so an
        // earlier success does not skip it.
        bool handled = false;
        for (const Ref<Component>& r : receivers)
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(r.get()))
                handled = receiver->CallOperation(operation) || handled;
        if (!handled)
            Log::Warning("animation event '" + operation + "' on " + gameObject().name() + " has no receiver");
    }
}

} // namespace platform
