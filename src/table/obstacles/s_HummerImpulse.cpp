/*
 * Flies the hammer's impulse from wall to wall, strikes each with WallAttack and then destroys its
 * own object. StartImpulse gathers the walls and sorts them, and the IImpulse routine makes the
 * flights one after another. The game's updateInput is off during the flights and comes back on
 * only if the table is still in play.
 */
#include "table/obstacles/s_HummerImpulse.h"

#include "audio/s_Audio.h"
#include "core/F.h"
#include "platform/math/Vector.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Runtime.h"
#include "platform/time/Time.h"
#include "table/Table.h"
#include "table/cards/s_LevelCard.h"
#include "table/game/s_Game.h"
#include "table/level/s_Level.h"
#include "table/results/s_Results.h"

#include <algorithm>
#include <utility>

using platform::Vector3;

namespace {

// Up to four walls the impulse takes a quarter second each; more walls, as many per second.
constexpr int kFewWalls = 5;
constexpr float kFewWallsSpeed = 4;

float Distance2D(Vector3 a, Vector3 b)
{
    return platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

// Blows end with the table still in play only while a card is left and no results opened.
bool StillInPlay()
{
    const s_Level* level = Table::Level();
    const s_Results* results = Table::Results();
    return level && level->GetLevelCardsLeft() > 0 && !(results && results->isOpen);
}

} // namespace

std::vector<s_LevelCard*> s_HummerImpulse::VisitOrder(std::vector<s_LevelCard*> walls, Vector3 from)
{
    // Distances are all measured from the starting point, not from wall to wall. Each pass of i
    // leaves the nearest remaining wall at i: 5, 2, 3 becomes 2, 5, 3 and then 2, 3, 5.
    const auto far = [&](const s_LevelCard* card) { return Distance2D(from, card->transform().position()); };
    for (std::size_t i = 0; i < walls.size(); ++i)
        for (std::size_t j = i + 1; j < walls.size(); ++j)
            if (far(walls[i]) > far(walls[j])) std::swap(walls[i], walls[j]);
    return walls;
}

void s_HummerImpulse::StartImpulse()
{
    const s_Level* level = Table::Level();
    std::vector<s_LevelCard*> walls = level ? level->GetWallCards() : std::vector<s_LevelCard*>{};
    if (walls.empty()) {
        platform::Destroy(&gameObject());
        return;
    }
    StartRoutine(IImpulse(VisitOrder(std::move(walls), transform().position())));
}

platform::Routine s_HummerImpulse::IImpulse(std::vector<s_LevelCard*> walls)
{
    // The flights span many frames and a wall may go in the meantime, so the raw pointers are
    // turned into Refs that are tested before use.
    std::vector<platform::Ref<s_LevelCard>> targets(walls.begin(), walls.end());
    // Speed is flights per second: 3 walls take 0.75 s, 8 walls one second in all.
    const float speed = static_cast<int>(targets.size()) < kFewWalls ? kFewWallsSpeed
                                                                     : static_cast<float>(targets.size());
    s_Audio::PlaySfx(s_Audio::Sfx().sfx_card_hummerAttack);
    if (auto* game = Table::Game()) game->updateInput = false;

    for (const auto& target : targets) {
        if (!target) continue;
        s_Game::ResetMoveTimer();
        // Each flight starts where the last one ended.
        const Vector3 A = transform().position();
        const Vector3 C = target->transform().position();
        // The curve's middle point is moved by up to 0.5 each way, so paths bend differently.
        const Vector3 B = (A + C) * 0.5f +
                          Vector3{platform::Random::Range(-0.5f, 0.5f), platform::Random::Range(-0.5f, 0.5f), 0};
        float t = 0;
        while (t < 1) {
            // Clamped so that the last step lands exactly on the wall.
            t = std::min(1.0f, t + platform::Time::deltaTime() * speed);
            transform().SetPosition(F::AS_BezierCurve(A, B, C, t));
            co_await platform::NextFrame{};
        }
        // Tested again, as the wall may have gone during the flight.
        if (s_LevelCard* card = target.get()) card->WallAttack();
    }

    if (auto* game = Table::Game(); game && StillInPlay()) game->updateInput = true;
    platform::Destroy(&gameObject());
}
