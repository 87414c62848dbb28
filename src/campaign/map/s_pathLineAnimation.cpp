#include "campaign/map/s_pathLineAnimation.h"

#include "campaign/map/s_pathLine.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"

void s_pathLineAnimation::StartAnimation(int iLastOpened)
{
    pieces = GetComponentsInChildren<s_pathLine>(true);
    for (s_pathLine* piece : pieces) piece->gameObject().SetActive(piece->toLevel <= iLastOpened);
    if (running) return;
    running = true;
    StartRoutine(IWaves());
}

platform::Routine s_pathLineAnimation::IWaves()
{
    for (;;) {
        // A timed wait: the loop sleeps until the next wave is due.
        co_await platform::Seconds{platform::Random::Range(intervalMin, intervalMax)};
        for (s_pathLine* piece : pieces) {
            if (!piece->gameObject().activeInHierarchy()) continue;
            // Timed too: between two dots the loop sleeps unless the blink needs frames.
            co_await platform::Seconds{1 / speed};
            piece->Blink(blinkLevel, blinkSpeed);
        }
    }
}
