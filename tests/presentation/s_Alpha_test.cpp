/*
 * Checks which sprites and labels s_Alpha fades and what alpha they end up with, from the kind of
 * targets, the clamped alpha, absolute mode and preset arrays. AlphaTest builds one small tree, a
 * test sets the fader's public fields and then calls SetAlpha, and the renderers' own alphas are
 * read back. Targets begin at 0.8 instead of 1, so that a relative result, such as 0.5 * 0.8 =
 * 0.4, can be told from an absolute one, 0.5.
 */
#include "presentation/s_Alpha.h"

#include "PresentationFixture.h"
#include "presentation/targetObject.h"

#include <string>
#include <vector>

using platform::Color;
using platform::GameObject;
using platform::SpriteRenderer;
using platform::TextLabel;

namespace {

// A fader over a small tree: its own sprite, a marked child with a sprite and a label, an
// inactive child with a sprite and a child with a label. Every target starts at alpha 0.8.
class AlphaTest : public PresentationTest {
protected:
    void SetUp() override
    {
        PresentationTest::SetUp();
        root = Make("root");
        // The fader is added before any target exists, and most tests run no frame before
        // SetAlpha, so the targets have to be looked up by that call and not when the component is
        // added.
        fader = root->AddComponent<s_Alpha>();
        rootSprite = Sprite(root);
        auto* marked = Make("marked", root);
        marked->AddComponent<targetObject>();
        markedSprite = Sprite(marked);
        markedLabel = Label(marked);
        auto* hidden = Make("hidden", root);
        hidden->SetActive(false);
        hiddenSprite = Sprite(hidden);
        plainLabel = Label(Make("plain", root));
    }
    static SpriteRenderer* Sprite(GameObject* object)
    {
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        return sprite;
    }
    static TextLabel* Label(GameObject* object)
    {
        auto* label = object->AddComponent<TextLabel>(std::string("x"));
        label->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        return label;
    }
    // The order must match the one noted at Case::alphas, because the two lists are compared index
    // by index.
    std::vector<float> Alphas() const
    {
        return {rootSprite->alpha(), markedSprite->alpha(), markedLabel->alpha(), hiddenSprite->alpha(),
                plainLabel->alpha()};
    }

    GameObject* root = nullptr;
    s_Alpha* fader = nullptr;
    SpriteRenderer* rootSprite = nullptr;
    SpriteRenderer* markedSprite = nullptr;
    TextLabel* markedLabel = nullptr;
    SpriteRenderer* hiddenSprite = nullptr;
    TextLabel* plainLabel = nullptr;
};

TEST_F(AlphaTest, TheKindOfTargetsChoosesWhatFades)
{
    struct Case {
        TTargetsKind kind;
        bool automate;
        std::vector<float> alphas; // root sprite, marked sprite, marked label, hidden sprite, plain label
    };
    // A faded target ends at 0.8 * 0.5 = 0.4; one that is left out keeps its 0.8.
    const float on = 0.4f, off = 0.8f;
    // With automate off, Default finds nothing, as the arrays are still empty, while
    // ExcludeTargeted gathers its targets all the same. Both kinds that gather reach the inactive
    // child too.
    const std::vector<Case> cases{
        {TTargetsKind::Default, true, {on, on, on, on, on}},
        {TTargetsKind::Default, false, {off, off, off, off, off}},
        {TTargetsKind::OnlyTargeted, true, {off, on, on, off, off}},
        {TTargetsKind::ExcludeTargeted, true, {on, off, off, on, on}},
        {TTargetsKind::ExcludeTargeted, false, {on, off, off, on, on}},
    };
    for (const auto& c : cases) {
        // Builds a fresh tree for each case, since a fader keeps the targets and colours it took
        // at its first SetAlpha.
        SetUp();
        fader->targetsKind = c.kind;
        fader->automate = c.automate;
        fader->SetAlpha(0.5f);
        const auto alphas = Alphas();
        for (std::size_t i = 0; i < alphas.size(); ++i)
            EXPECT_FLOAT_EQ(alphas[i], c.alphas[i]) << "kind " << static_cast<int>(c.kind) << " target " << i;
    }
}

TEST_F(AlphaTest, AlphaIsClampedAndAppliedToTheRememberedColours)
{
    fader->SetAlpha(1.7f);
    EXPECT_EQ(fader->Alpha(), 1.0f);
    for (float a : Alphas()) EXPECT_FLOAT_EQ(a, 0.8f);
    EXPECT_EQ(rootSprite->color(), (Color{0.2f, 0.4f, 0.6f, 0.8f}));

    fader->SetAlpha(-0.3f);
    EXPECT_EQ(fader->Alpha(), 0.0f);
    for (float a : Alphas()) EXPECT_FLOAT_EQ(a, 0);
    EXPECT_FLOAT_EQ(rootSprite->color().b, 0.6f) << "colour stays while alpha goes";

    // Colours were taken once: a later change of a target's own alpha is not remembered.
    rootSprite->SetAlpha(0.1f);
    // The result is 0.8 * 0.5 = 0.4 from the remembered colour; from the sprite's current 0.1 it
    // would be 0.05.
    fader->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(rootSprite->alpha(), 0.4f);
}

TEST_F(AlphaTest, AbsoluteModeWritesTheFadersAlphaPerKindOfTarget)
{
    fader->spritesAbsoluteAlpha = true;
    fader->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(rootSprite->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(hiddenSprite->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(plainLabel->alpha(), 0.4f) << "labels stay relative";
    EXPECT_FLOAT_EQ(rootSprite->color().r, 0.2f);
}

TEST_F(AlphaTest, PresetArraysAreUsedAsTheyAreAndLostTargetsAreSkipped)
{
    // With automate off the two arrays filled here stand as they are, so the root sprite, which is
    // in neither, must keep its 0.8.
    fader->automate = false;
    fader->sprites = {markedSprite, hiddenSprite};
    fader->txts = {plainLabel};
    platform::Destroy(&hiddenSprite->gameObject());
    Frames(); // destruction happens at the end of the frame
    fader->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(markedSprite->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(plainLabel->alpha(), 0.2f);
    EXPECT_FLOAT_EQ(rootSprite->alpha(), 0.8f);
    // The destroyed sprite keeps its entry, so that sprites and their remembered colours still
    // share the same indices.
    EXPECT_EQ(fader->spritesCols.size(), 2u);
}

TEST_F(PresentationTest, AFaderWithNothingBelowAcceptsAnyAlpha)
{
    auto* fader = Make("empty")->AddComponent<s_Alpha>();
    fader->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(fader->Alpha(), 0.3f);
    fader->SetAlpha(7);
    EXPECT_FLOAT_EQ(fader->Alpha(), 1);
    EXPECT_TRUE(fader->sprites.empty());
    EXPECT_TRUE(fader->txts.empty());
}

} // namespace
