/*
 * Runs a particle effect on the CPU and draws each particle as one quad. Each Update passes the
 * frame time to Simulate, which ages and moves the living particles, removes the expired ones and
 * then asks Emit for new ones. Draw changes none of this state and works out size and colour from
 * a particle's age.
 */
#include "platform/anim/ParticleSystem.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

void ParticleSystem::Awake()
{
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::Play()
{
    // Play on an effect already playing keeps its clock and owed fraction, but still emits the
    // burst again.
    if (!playing_) {
        playing_ = true;
        elapsed_ = 0;
        owed_ = 0;
    }
    KeepAwake(true);
    Emit(settings_.burst);
}

void ParticleSystem::Stop(bool clear)
{
    playing_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::Range(float a, float b)
{
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(random_);
}

void ParticleSystem::Emit(int n)
{
    const Vector3 origin = transform().position();
    const auto room = static_cast<int>(std::max(0, settings_.maxParticles - particleCount()));
    // At the particle cap n falls to 0 or less in effect, and the surplus is dropped, not
    // postponed.
    n = std::min(n, room);
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < n; ++i) {
        const float angle = (settings_.direction + Range(-settings_.spread / 2, settings_.spread / 2)) * toRadians;
        const float speed = Range(settings_.speedMin, settings_.speedMax);
        const float at = Range(0, 2 * std::numbers::pi_v<float>);
        // The square root spreads the starts evenly over the circle's area: a draw of 0.25 gives
        // half the radius, so a quarter of the particles start in the inner half.
        const float r = settings_.radius * std::sqrt(Range(0, 1));
        // A lifetime is at least 0.001 seconds, because Draw divides by it.
        particles_.push_back({origin + Vector3{std::cos(at) * r, std::sin(at) * r, 0},
                              Vector3{std::cos(angle) * speed, std::sin(angle) * speed, 0}, 0,
                              std::max(1e-3f, Range(settings_.lifetimeMin, settings_.lifetimeMax)),
                              Range(settings_.sizeMin, settings_.sizeMax)});
    }
    if (n > 0) KeepAwake(true);
}

void ParticleSystem::Update()
{
    Simulate(Time::deltaTime());
    KeepAwake(IsAlive());
}

void ParticleSystem::Simulate(float dt)
{
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    // Expired particles go before the emission below, so their places under the cap are free again
    // in the same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    // The step that reaches the duration emits nothing more.
    if (!settings_.looping && elapsed_ >= settings_.duration) {
        playing_ = false;
        return;
    }
    // At rate 10 and a step of 0.25 s, 2.5 particles are owed: 2 are emitted and 0.5 is carried,
    // so the next step emits 3.
    owed_ += settings_.rate * dt;
    const int n = static_cast<int>(owed_);
    owed_ -= static_cast<float>(n);
    Emit(n);
}

void ParticleSystem::Draw(const DrawContext& context)
{
    if (particles_.empty()) return;
    Canvas& canvas = context.canvas();
    const float scale = DrawScale(transform().localToWorldMatrix());
    SDL_Texture* texture = settings_.sprite
                               ? SpriteTexture(canvas, *settings_.sprite,
                                               SpriteRasterSize(*settings_.sprite,
                                                                context.rasterScale() * settings_.sizeMax, true))
                               : canvas.SoftSpot();
    const BlendMode blend = settings_.additive ? BlendMode::Additive : BlendMode::Alpha;
    for (const Particle& p : particles_) {
        const float t = p.age / p.lifetime;
        const float half = p.size * scale * (1 + (settings_.endSize - 1) * t) / 2;
        const Matrix4x4 at = Matrix4x4::TRS(p.position, Quaternion::identity(), Vector3::one());
        canvas.DrawQuad(texture, context.Project(at, {-half, -half}, {half, half}), UvRect{},
                        color() * Color::Lerp(settings_.startColor, settings_.endColor, t), blend);
    }
}

} // namespace platform
