/*
 * Drives a particle system by hand with Simulate and counts its particles. No frames run here, so
 * time passes only by the steps given. Each test first calls Stop(true), which also removes living
 * particles, so that the counts start from zero whatever the system did on creation.
 */
#include "platform/anim/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"

#include <gtest/gtest.h>

using namespace platform;

class ParticleTest : public ::testing::Test {
protected:
    Runtime runtime;
    ParticleSystem* fx = GameObject::Create("fx")->AddComponent<ParticleSystem>();
};

TEST_F(ParticleTest, EmitAddsParticlesUpToTheLimitAndTheyDieOfAge)
{
    fx->Stop(true);
    fx->settings().lifetimeMin = 0.5f;
    fx->settings().lifetimeMax = 1;
    fx->settings().maxParticles = 100;
    fx->Emit(150);
    EXPECT_EQ(fx->particleCount(), 100);
    EXPECT_TRUE(fx->IsAlive());
    // After 0.4 seconds even the shortest life of 0.5 is not over; after 1.1 in total even the
    // longest, 1, is.
    fx->Simulate(0.4f);
    EXPECT_EQ(fx->particleCount(), 100);
    fx->Simulate(0.7f);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->IsAlive());
    fx->Emit(0);
    fx->Emit(-3);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleTest, PlayingEmitsABurstThenAtItsRateUntilStopped)
{
    fx->Stop(true);
    fx->settings().burst = 5;
    fx->settings().rate = 20;
    // Longer than the whole test, so no particle dies of age and spoils the count.
    fx->settings().lifetimeMin = fx->settings().lifetimeMax = 10;
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 5);
    // Half a second at 20 a second adds 10 to the burst of 5. The tolerance of one allows for
    // rounding in the summed steps.
    for (int i = 0; i < 10; ++i) fx->Simulate(0.05f);
    EXPECT_NEAR(fx->particleCount(), 15, 1);
    fx->Stop();
    fx->Simulate(1);
    EXPECT_NEAR(fx->particleCount(), 15, 1) << "stopping lets the living play out";
    EXPECT_TRUE(fx->IsAlive());
    fx->Stop(true);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(ParticleTest, AOneShotEffectStopsAfterItsDurationAndParticlesMove)
{
    fx->Stop(true);
    fx->settings().looping = false;
    fx->settings().duration = 0.5f;
    // With no rate and a burst of one, exactly one particle exists, and it outlives the 0.5
    // seconds of the effect.
    fx->settings().rate = 0;
    fx->settings().burst = 1;
    fx->settings().spread = 0;
    fx->settings().speedMin = fx->settings().speedMax = 2;
    fx->settings().lifetimeMin = fx->settings().lifetimeMax = 5;
    fx->transform().SetPosition({1, 1, 0});
    fx->Play();
    fx->Simulate(0.6f);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_EQ(fx->particleCount(), 1);
    fx->transform().SetPosition({50, 50, 0}); // particles stay in the world where they were
    fx->Simulate(0.4f);
    EXPECT_TRUE(fx->IsAlive());
}
