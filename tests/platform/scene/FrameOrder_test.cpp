/*
 * Pins down the order of work inside one frame. The component, its two routines and the backend
 * all write to one shared journal, which the test compares and clears after each frame it runs.
 */
#include "SceneFixture.h"

#include <gmock/gmock.h>

using namespace platform;
using ::testing::ElementsAre;

namespace {

class RecordingBackend : public HeadlessBackend {
public:
    explicit RecordingBackend(Journal journal) : journal_(std::move(journal)) {}
    void Draw(Scene& scene) override
    {
        journal_->push_back("draw");
        HeadlessBackend::Draw(scene);
    }

private:
    Journal journal_;
};

// Waits before its first entry, so a routine started in one frame first writes in the next.
Routine EveryFrame(Journal journal)
{
    for (;;) {
        co_await NextFrame{};
        journal->push_back("routine");
    }
}

Routine EveryEndOfFrame(Journal journal)
{
    for (;;) {
        co_await EndOfFrame{};
        journal->push_back("end of frame");
    }
}

// Destroys its own object in its second Update.
class Actor : public Probe {
public:
    using Probe::Probe;

protected:
    void Start() override
    {
        Probe::Start();
        StartRoutine(EveryFrame(journal_));
        StartRoutine(EveryEndOfFrame(journal_));
    }
    void Update() override
    {
        Probe::Update();
        // Destruction is put off: the rest of this frame still runs for the object.
        if (++updates_ == 2) Destroy(&gameObject());
    }

private:
    int updates_ = 0;
};

TEST(FrameOrderTest, UpdateThenRoutinesThenLateWorkThenDrawingThenEndOfFrameThenDestruction)
{
    Journal journal = NewJournal();
    Runtime runtime;
    RecordingBackend backend(journal);
    Host host(runtime, backend);
    GameObject::Create("actor")->AddComponent<Actor>(journal, "a");
    // Drops what adding the component recorded, leaving only the frames' own entries.
    journal->clear();

    host.RunFrame();
    // No "routine" yet, as it was started in this frame's Start; the end of the same frame is
    // still ahead, so that entry does appear.
    EXPECT_THAT(*journal, ElementsAre("a:Start", "a:Update", "a:LateUpdate", "draw", "end of frame"));
    journal->clear();

    host.RunFrame();
    EXPECT_THAT(*journal, ElementsAre("a:Update", "routine", "a:LateUpdate", "draw", "end of frame", "a:OnDisable",
                                      "a:OnDestroy"));
    journal->clear();

    host.RunFrame();
    // Both routines ended with their object.
    EXPECT_THAT(*journal, ElementsAre("draw"));
}

} // namespace
