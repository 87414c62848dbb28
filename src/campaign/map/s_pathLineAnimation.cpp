#include "campaign/map/s_pathLineAnimation.h"

#include "campaign/map/s_pathLine.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>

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
        float t = 0;
        for (s_pathLine* piece : pieces) {
            if (!piece->gameObject().activeInHierarchy()) continue;
            while (t < 1) {
                t += speed * platform::Time::deltaTime();
                co_await platform::NextFrame{};
            }
            t -= 1;
            piece->Blink(blinkLevel, blinkSpeed);
        }
    }
}
