#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

#include <random>
#include <vector>

namespace platform {

// How an effect emits and moves its particles. Angles in degrees, 90 is up; sizes and
// speeds in world units. Colour and size run from start to end over each particle's life.
struct ParticleSettings {
    float duration = 1; // seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;
    float rate = 10; // particles a second while emitting
    int burst = 0;   // particles at once when play starts
    int maxParticles = 1000;
    float lifetimeMin = 1, lifetimeMax = 1;
    float speedMin = 1, speedMax = 2;
    float direction = 90;
    float spread = 360; // the cone's full width around the direction
    float radius = 0;   // particles start anywhere within this circle
    float sizeMin = 0.1f, sizeMax = 0.2f;
    float endSize = 1; // size at the end of life, as a factor of the start size
    float gravity = 0; // downward acceleration
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool additive = true;
    SpritePtr sprite; // a soft round spot when none
};

// A simple, cheap particle effect. Particles live in the world: moving the effect leaves
// those already emitted where they are.
class ParticleSystem : public Renderer {
public:
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    void Play();
    // Stops emitting; the living particles play out unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits n particles now, playing or not.
    void Emit(int n);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Playing, or particles still living.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Moves the simulation on by dt seconds (Update does this with the frame time).
    void Simulate(float dt);

    void Draw(const DrawContext& context) override;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age;
        float lifetime;
        float size;
    };

    float Range(float a, float b);

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    // A spray, not a game draw: the fixed seed keeps every effect repeatable.
    std::minstd_rand random_{1}; // NOLINT(cert-msc51-cpp)
    bool playing_ = false;
    float elapsed_ = 0;
    float owed_ = 0; // fractional particles carried to the next frame
};

} // namespace platform
