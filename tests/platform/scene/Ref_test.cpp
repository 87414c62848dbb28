/*
 * Checks that dereferencing a Ref ends the process with a message naming its type, both when it
 * never had a target and when the target was destroyed, even with fatal asserts switched off.
 */
#include "SceneFixture.h"

#include "platform/scene/Ref.h"

using namespace platform;

using RefDeathTest = SceneTest;

TEST_F(RefDeathTest, DereferencingAnEmptyRefAbortsNamingTheType)
{
    // In every build: going on would dereference null.
    const bool suiteSetting = SetAssertsFatal(false);
    const Ref<GameObject> none;
    EXPECT_DEATH(none->name(), "dereference of an empty Ref<(platform::)?GameObject>");

    GameObject* object = GameObject::Create("gone");
    const Ref<Transform> transform = &object->transform();
    Destroy(object);
    Frames();
    EXPECT_DEATH(static_cast<void>(*transform),
                 "Ref\\.h:[0-9]+: target: dereference of an empty Ref<(platform::)?Transform>");
    // Puts back the setting saved at the top, so later tests do not run with asserts made
    // non-fatal.
    SetAssertsFatal(suiteSetting);
}
