/*
 * Builds a fixed scene in code that exercises drawing, sorting, animation, particles, text and
 * sound together. Small helpers make the sprites, cards, squares and labels, and Build places them
 * around the points declared in the header, so moving one means checking the other. Three little
 * components give the scene its behaviour: one switches a card between face and back by its
 * rotation, one plays the chime when the animation clip raises its event, and one quits on cancel.
 */
#include "platform/window/SampleScene.h"

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/host/Application.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/PointLight.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {

// Shows the face while it looks at the camera and the back when turned away, as card logic
// does.
class ShowFacing : public Component {
public:
    ShowFacing(GameObject* face, GameObject* back) : face_(face), back_(back) {}

protected:
    void LateUpdate() override
    {
        // The camera stands at negative z, so a card faces it while its local -z axis still points
        // that way. At 60 degrees about y the z part is -cos 60 = -0.5 and the face shows; at 180
        // degrees it is 1 and the back shows. Exactly edge on, 0 counts as the face.
        const bool front = transform().TransformDirection({0, 0, -1}).z <= 0;
        if (auto* f = face_.get()) f->SetActive(front);
        if (auto* b = back_.get()) b->SetActive(!front);
    }

private:
    Ref<GameObject> face_, back_;
};

// Rings a soft chime each time the turning card's clip marks a new turn.
class Chime : public Component, public AnimationEventReceiver {
protected:
    void Awake() override
    {
        // Build adds the AudioSource before this component, so it is there to be found.
        source_ = GetComponent<AudioSource>();
        // The name has to match the event in the card_turn clip, or the turn makes no sound.
        DefineOperation("Chime", [this] {
            if (auto* s = source_.get()) s->Play();
        });
    }

private:
    Ref<AudioSource> source_;
};

// Two bell partials fading out over half a second.
AudioClipPtr ChimeClip()
{
    constexpr int rate = 22050;
    std::vector<std::int16_t> samples(rate / 2);
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double bell = std::sin(2 * std::numbers::pi * 880 * t) + 0.5 * std::sin(2 * std::numbers::pi * 1320 * t);
        // The two partials sum to at most 1.5, so the peak stays under 7500 and fits 16 bits. The
        // factor t * 200 rises from 0 to 1 in the first 5 ms, which avoids a click at the start;
        // by the end exp(-3.5) leaves about 3 percent, so the cut there is hardly heard.
        samples[i] = static_cast<std::int16_t>(5000 * bell * std::exp(-7 * t) * std::min(1.0, t * 200));
    }
    auto clip = AudioClip::FromSamples("chime", std::move(samples), 1, rate);
    // A clip that could not be made comes back as null, not as an error.
    return clip ? *clip : nullptr;
}

class QuitOnEscape : public Component {
protected:
    void Update() override
    {
        if (Input::cancelDown()) Application::Quit();
    }
};

SpritePtr WhiteSquare()
{
    // Made on the first call and shared from then on, so the squares all use one sprite.
    static const SpritePtr square = [] {
        Image white(100, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) white.SetPixel(x, y, Color::white());
        return Sprite::FromImage("sample/white", std::move(white));
    }();
    return square;
}

// Adds a child object with its own renderer. Position and scale are local to the parent, so the
// part follows the card as it turns, leans or swells.
SpriteRenderer* Part(Transform& parent, const char* name, const std::string& sprite, Vector3 position, float scale,
                     int order)
{
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale({scale, scale, 1});
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingOrder(order);
    return r;
}

// The ace of hearts, with its back; the card's own sorting group keeps its parts together.
GameObject* Card(const char* name, Vector3 position, Vector3 euler, int z)
{
    GameObject* card = GameObject::Create(name);
    card->transform().SetPosition(position);
    card->transform().SetEulerAngles(euler);
    // Here z is a sorting order, not a depth. The parts' own orders, -2 to 2, rank inside the
    // group.
    card->AddComponent<SortingGroup>()->SetSortingOrder(z);
    Part(card->transform(), "shadow", "cards/shadow", {0.04f, -0.06f, 0}, 1, -2);
    // The two sides hang under separate objects so that ShowFacing can switch each one whole. The
    // shadow belongs to neither and stays on.
    GameObject* face = GameObject::Create("face", &card->transform());
    Part(face->transform(), "paper", "cards/paper_default", {}, 1, 0);
    Part(face->transform(), "icon", "cards/icon_14_3", {}, 1, 1);
    Part(face->transform(), "cornerTop_num", "cards/num_red_top_14", {-0.62f, 0.82f, 0}, 1, 2);
    Part(face->transform(), "cornerTop_suit", "cards/suit_top_3", {-0.62f, 0.46f, 0}, 0.5f, 2);
    // The bottom corner uses the top corner's offsets with both signs turned, which puts it
    // point-symmetric about the card's centre.
    Part(face->transform(), "cornerBottom_num", "cards/num_red_bottom_14", {0.62f, -0.82f, 0}, 1, 2);
    Part(face->transform(), "cornerBottom_suit", "cards/suit_bottom_3", {0.62f, -0.46f, 0}, 0.5f, 2);
    GameObject* back = GameObject::Create("back", &card->transform());
    Part(back->transform(), "backRend", "cards/back_0", {}, 1, 0);
    card->AddComponent<ShowFacing>(face, back);
    return card;
}

// The position is set with SetPosition even under a parent, while Part sets a local one.
SpriteRenderer* Square(const char* name, Vector2 position, Color color, int order, Transform* parent = nullptr)
{
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetPosition({position.x, position.y, 0});
    auto* r = o->AddComponent<SpriteRenderer>(WhiteSquare());
    r->SetColor(color);
    r->SetSortingOrder(order);
    return r;
}

TextLabel* Label(const char* name, const std::string& text, Vector2 centre, float size, Vector2 box)
{
    GameObject* o = GameObject::Create(name);
    o->transform().SetPosition({centre.x, centre.y, 0});
    auto* label = o->AddComponent<TextLabel>(text);
    label->SetFontSize(size);
    label->SetRectSize(box);
    label->SetWordWrap(true);
    label->SetAlignment(TextAlignment::MiddleCenter);
    // Above the cards and squares, whose orders end at 10, and below the sparks at 60.
    label->SetSortingOrder(50);
    return label;
}

} // namespace

void SampleScene::Build(Scene&)
{
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(std::string(Camera::kMainTag));
    // Ten units in front of the plane z = 0 on which the objects below are placed.
    eye->transform().SetPosition({0, 0, -10});
    eye->AddComponent<Camera>()->SetBackgroundColor(kBackground);
    eye->AddComponent<QuitOnEscape>();

    // Cards: face up, turned 60 degrees about y, leaning, seen from behind, and one turning
    // with a chime at the start of each turn.
    Card("card_face", {-6, 0.9f, 0}, {0, 0, 0}, 1);
    Card("card_turned", {-3, 0.9f, 0}, {0, 60, 0}, 2);
    Card("card_leaning", {0, 0.9f, 0}, {0, 0, 20}, 3);
    Card("card_behind", {3, 0.9f, 0}, {0, 180, 0}, 4);
    GameObject* spinning = Card("card_spinning", {6, 0.9f, 0}, {0, 0, 0}, 5);
    auto* bell = spinning->AddComponent<AudioSource>();
    bell->SetClip(ChimeClip());
    bell->SetVolume(0.5f);
    spinning->AddComponent<Chime>();
    auto* spin = spinning->AddComponent<Animation>();
    // One loop takes 4 s, so the card turns 90 degrees a second and shows its back from about
    // second 1 to second 3. The curves end where they began, 360 degrees being the same pose as 0
    // and the scale being back at 1, so the loop has no jump. The swell peaks at 2 s, when the
    // back is square to the camera.
    spin->AddClip(std::make_shared<AnimationClip>(
        AnimationClip("card_turn", 4, WrapMode::Loop)
            .Event(0, "Chime")
            .Track("", AnimatedProperty::RotationY, AnimationCurve::Linear(0, 0, 4, 360))
            .Track("", AnimatedProperty::ScaleX, AnimationCurve{{0, 1}, {2, 1.1f}, {4, 1}})
            .Track("", AnimatedProperty::ScaleY, AnimationCurve{{0, 1}, {2, 1.1f}, {4, 1}})));

    // Sorting: order beats hierarchy, and a group beats ungrouped renderers of lower order.
    Square("blue_order_2", kOrderOverlap + Vector2{0.25f, 0.15f}, {0.1f, 0.3f, 1, 1}, 2);
    Square("red_order_1", kOrderOverlap - Vector2{0.25f, 0.15f}, {1, 0.15f, 0.1f, 1}, 1);
    GameObject* group = GameObject::Create("group_10");
    group->AddComponent<SortingGroup>()->SetSortingOrder(10);
    // The order -50 counts inside the group alone. Outside, the group's 10 is compared with
    // magenta's 9, so green ends on top; without the group it would lie beneath.
    Square("green_in_group", kGroupOverlap - Vector2{0.25f, 0.15f}, {0.1f, 0.9f, 0.2f, 1}, -50, &group->transform());
    Square("magenta_order_9", kGroupOverlap + Vector2{0.25f, 0.15f}, {0.9f, 0.1f, 0.9f, 1}, 9);
    Square("tinted", kTinted, {1, 1, 0, 0.5f}, 0);
    Square("turned", kTurnedCentre, Color::white(), 0)->transform().SetEulerAngles({0, 60, 0});

    // A warm glow with sparks rising through it.
    GameObject* glow = GameObject::Create("glow");
    glow->transform().SetPosition({7, -1.9f, 0});
    auto* light = glow->AddComponent<PointLight>();
    light->SetColor({1, 0.7f, 0.3f, 1});
    light->SetRange(1.2f);
    auto* sparks = glow->AddComponent<ParticleSystem>();
    sparks->settings().rate = 40;
    sparks->settings().burst = 30;
    sparks->settings().direction = 90;
    sparks->settings().spread = 70;
    sparks->settings().speedMin = 0.6f;
    sparks->settings().speedMax = 1.4f;
    sparks->settings().lifetimeMin = 0.6f;
    sparks->settings().lifetimeMax = 1.2f;
    sparks->settings().sizeMin = 0.08f;
    sparks->settings().sizeMax = 0.18f;
    sparks->settings().startColor = {1, 0.85f, 0.4f, 1};
    // Alpha 0 at the end lets a spark fade out instead of vanishing at full strength.
    sparks->settings().endColor = {1, 0.3f, 0.1f, 0};
    sparks->SetSortingOrder(60);

    Label("title", "Velmoria", kTitleCentre, 110, {12, 1.6f})->SetColor({1, 0.93f, 0.75f, 1});
    // The centres are 6 apart and the boxes 5.6 wide, which leaves a gap of 0.4 between
    // neighbours; longer text has to wrap.
    Label("line_en", "Play a card one above or below the open card", kLineCentres[0], 34, kLineBox);
    Label("line_ru", "Сыграйте карту на одну выше или ниже открытой", kLineCentres[1], 34, kLineBox);
    Label("line_de", "Spiele eine Karte, die um eins größer oder kleiner ist", kLineCentres[2], 34, kLineBox);
}

} // namespace platform
