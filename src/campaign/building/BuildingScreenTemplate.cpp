/*
 * Builds the whole building screen of one location as a tree of scene objects and wires its
 * clicks. MakeBuildingScreen makes the root, the background and the UI group, and MakeStages turns
 * the location's plan into stages, groups, buildings and buttons. Buildings hang below the
 * background and their buttons below the build panel, so a pair is joined by references, not by
 * the tree. Click handlers lead back to s_BuildingScreen or to the pre-build panel. The screen's
 * state is loaded once its parts are in place, and only then are the background and the UI shown
 * or hidden.
 */
#include "campaign/building/BuildingScreenTemplate.h"

#include "campaign/building/s_BuildButton.h"
#include "campaign/building/s_BuildEffect.h"
#include "campaign/building/s_BuildGroup.h"
#include "campaign/building/s_BuildStage.h"
#include "campaign/building/s_Building.h"
#include "campaign/building/s_BuildingFadeObject.h"
#include "campaign/building/s_BuildingScreen.h"
#include "campaign/building/s_preBuildPanel.h"
#include "campaign/location/LocationPlans.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_ArrayFromImage.h"
#include "presentation/s_CropedTexture.h"
#include "table/game/s_Game.h"
#include "ui/panels/s_Panel.h"
#include "ui/text/s_TextData.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

namespace {
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// Base sorting orders, spaced so that the small offsets added below stay inside their layer.
// Buildings climb from their base through OrderOf, and only a ground as low as -14 would bring one
// up to the effects.
constexpr int kBackgroundOrder = 100;
constexpr int kBuildingOrder = 200;
constexpr int kEffectOrder = 600;
constexpr int kPanelOrder = 1000;
constexpr int kPreBuildOrder = 1100;
// Where the panels rest on the design screen.
constexpr Vector3 kBuildPanelRest{0, -4.32f, 0};
constexpr Vector3 kManaPanelRest{7.9f, 4.72f, 0};
constexpr Vector2 kButtonSize{1.8f, 1.62f};
// Centre to centre; against a button width of 1.8 it leaves a gap of 0.35.
constexpr float kButtonStep = 2.15f;
// A build icon fits this box on its button.
constexpr Vector2 kIconBox{1.45f, 1.0f};

// Location 2 with the name "house" gives "locations/2/house".
std::string LocationArt(int iLocation, std::string_view iName)
{
    return "locations/" + std::to_string(iLocation) + "/" + std::string(iName);
}

// The position is local to the parent. The new object carries just this renderer, and callers
// reach the object through the renderer's gameObject() to scale it, hide it or add components.
platform::SpriteRenderer* Picture(GameObject& parent, const char* name, const platform::SpritePtr& sprite, Vector3 at,
                                  int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    object->transform().SetLocalPosition(at);
    auto* picture = object->AddComponent<platform::SpriteRenderer>(sprite);
    picture->SetSortingOrder(order);
    return picture;
}

// With a rate of 0 and no play on awake the system emits nothing by itself; particles come from
// explicit calls such as the Emit in s_BuildEffect::EmitAlongFront.
platform::ParticleSystem* Sparks(GameObject& parent, const char* name, platform::Color color, float radius, int order)
{
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* fx = object->AddComponent<platform::ParticleSystem>();
    auto& s = fx->settings();
    s.playOnAwake = false;
    s.looping = false;
    s.rate = 0;
    s.radius = radius;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 1.2f;
    s.speedMin = 0.3f;
    s.speedMax = 1.4f;
    s.sizeMin = 0.05f;
    s.sizeMax = 0.16f;
    s.endSize = 0.2f;
    s.gravity = -0.6f;
    s.startColor = color;
    // The same colour with zero alpha, so a spark fades out without changing its hue.
    s.endColor = {color.r, color.g, color.b, 0};
    s.sprite = platform::SpriteLibrary::Get("fx/spark");
    fx->SetSortingOrder(order);
    return fx;
}

// Nearer the viewer (lower on the screen) draws over what stands behind.
int OrderOf(float iGround)
{
    // Ground 6 gives 200, ground 0 gives 320 and ground -4 gives 400. One unit of ground is 20
    // steps, which leaves room for the offsets from -1 to +3 used around a building.
    return kBuildingOrder + static_cast<int>((6 - iGround) * 20);
}

// One building on the background: its picture with the reveal's crop and shape, the ghost
// shown while it is weighed, its ground shadow, the front's sparks and glow.
s_Building* MakeBuilding(GameObject& parent, int iLocation, const TBuildingPlan& iPlan)
{
    platform::SpritePtr sprite = platform::SpriteLibrary::Get(LocationArt(iLocation, iPlan.art));
    // Without a picture the size falls back to 1 x 1, so the placement and scales below still have
    // numbers to work with.
    const Vector2 size = sprite ? sprite->Size() : Vector2{1, 1};
    const int order = OrderOf(iPlan.ground);
    GameObject* root = GameObject::Create("building_" + std::string(iPlan.art), &parent.transform());
    // The plan gives the ground line, but the object sits at the picture's middle: a picture 3
    // high on ground -1 is placed at y 0.5.
    root->transform().SetLocalPosition({iPlan.x, iPlan.ground + size.y / 2, 0});
    auto* building = root->AddComponent<s_Building>();
    // For a plan that removes something, being completed means being gone, so the flag is turned
    // round.
    building->completeVisibility = !iPlan.Removes();

    auto* shadow = Picture(*root, "shadow", platform::SpriteLibrary::Get("locations/shadow"),
                           {0, -size.y / 2 + 0.05f, 0}, order - 1);
    // The shadow is stretched with the building's width: 4.8 wide doubles it, while its height
    // stays as drawn.
    shadow->gameObject().transform().SetLocalScale({size.x / 2.4f, 1, 1});
    shadow->SetAlpha(0.55f);
    auto* fading = shadow->gameObject().AddComponent<s_BuildingFadeObject>();
    fading->startFading = 0.4f;
    // The shadow goes the same way as its building: it fades out with a removed one and in with a
    // new one.
    if (iPlan.Removes()) building->fadeOutObjects.emplace_back(fading);
    else
        building->fadeInObjects.emplace_back(fading);

    auto* picture = Picture(*root, "buildingObj", sprite, {}, order);
    building->buildingObj = &picture->gameObject();
    auto* crop = picture->gameObject().AddComponent<s_CropedTexture>();
    // The shape gets no texture here; s_BuildEffect::IBuild reads the pixels when the first reveal
    // finds it empty.
    auto* shape = picture->gameObject().AddComponent<s_ArrayFromImage>();

    // The ghost uses the same sprite at the same place, one step above the real picture, and
    // starts inactive.
    auto* preview = Picture(*root, "previewObj", sprite, {}, order + 1);
    preview->SetColor({0.75f, 0.9f, 1, 0.55f});
    preview->gameObject().SetActive(false);
    building->previewObj = &preview->gameObject();

    auto* effect = root->AddComponent<s_BuildEffect>();
    effect->buildType = iPlan.type;
    // At zoom 1 a mask pixel is 0.01 units, so a mask 240 pixels wide spans 2.4 units. This has to
    // agree with the size the picture is drawn at, or the sparks miss its edge.
    effect->zoom = 1;
    // A front row with 120 lit pixels throws 5 sparks a frame.
    effect->spreading = 24;
    effect->mask = shape;
    effect->cropedTexture = crop;
    effect->fxs.emplace_back(Sparks(*root, "fx", {1, 0.86f, 0.5f, 1}, 0.05f, kEffectOrder));
    auto* glow = Picture(*root, "dispTr", platform::SpriteLibrary::Get("locations/front_glow"), {}, order + 2);
    glow->gameObject().transform().SetLocalScale({size.x / 3, 1, 1});
    glow->SetAdditive(true);
    glow->gameObject().SetActive(false);
    // The band is a separate parent because the effect overwrites its scale on every frame; set on
    // the glow itself, that would wipe out the width given above.
    GameObject* band = GameObject::Create("dispRoot", &root->transform());
    glow->gameObject().transform().SetParent(&band->transform(), false);
    effect->dispTr = &band->transform();
    effect->dispRends.emplace_back(glow);
    building->sBuildEffect = effect;
    return building;
}

// The icon of a building fitted onto its button.
GameObject* MakeIcon(GameObject& parent, const char* name, const platform::SpritePtr& sprite, int order)
{
    auto* icon = Picture(parent, name, sprite, {0, 0.2f, 0}, order);
    const Vector2 size = sprite ? sprite->Size() : Vector2{1, 1};
    // The smaller ratio wins, so the picture keeps its proportions and fits both ways: 2.9 x 4
    // gives min(0.5, 0.25) = 0.25. Pictures smaller than the box are enlarged.
    const float fit = std::min(kIconBox.x / size.x, kIconBox.y / size.y);
    icon->gameObject().transform().SetLocalScale({fit, fit, 1});
    return &icon->gameObject();
}

// Makes the button for one planned building and joins it to iTarget, which must exist already. iX
// is the place along the row.
s_BuildButton* MakeBuildButton(GameObject& iOwner, GameObject& row, s_BuildingScreen& iScreen, int iLocation,
                               const TBuildingPlan& iPlan, s_Building& iTarget, float iX)
{
    s_Button* button = WidgetTemplates::MakeButton(iOwner, row, ("build_" + std::string(iPlan.art)).c_str(), {iX, 0, 0},
                                                   kButtonSize, txt_Button{}, kPanelOrder + 2);
    auto* build = button->gameObject().AddComponent<s_BuildButton>();
    build->button = button;
    build->price = iPlan.price;
    // Just one of the two targets is set, and s_BuildButton::Target() returns whichever it is.
    if (iPlan.Removes()) build->destroyTarget = &iTarget;
    else
        build->buildingTarget = &iTarget;
    // The pictures go below the button's "body" child if it has one, otherwise below the button
    // itself.
    platform::Transform* bodyTr = button->transform().Find("body");
    GameObject& body = bodyTr ? bodyTr->gameObject() : button->gameObject();
    build->iconObj = MakeIcon(body, "iconObj", platform::SpriteLibrary::Get(LocationArt(iLocation, iPlan.art)),
                              kPanelOrder + 4);
    // The grey icon is a picture of its own, named with the suffix "_gs". It shares the place and
    // order of the coloured one, so only one may be active; UpdateButton switches them.
    build->iconObj_gs = MakeIcon(body, "iconObj_gs",
                                 platform::SpriteLibrary::Get(LocationArt(iLocation, std::string(iPlan.art) + "_gs")),
                                 kPanelOrder + 4);
    // Reads the screen's mana sprite, which therefore has to be set before any button is made.
    build->manaSprRend = Picture(body, "manaSprRend", iScreen.spriteMana, {0.42f, -0.52f, 0}, kPanelOrder + 4);
    build->manaSprRend->gameObject().transform().SetLocalScale({0.55f, 0.55f, 1});
    build->priceTxt = WidgetTemplates::MakeLabel(body, "priceTxt", {-0.18f, -0.52f, 0}, 30,
                                                 WidgetTemplates::kCaptionColor, kPanelOrder + 5);
    // The handler keeps references rather than raw pointers and tests both at the click, so it
    // does nothing once the screen or the button is gone.
    platform::Ref<s_BuildingScreen> screen(&iScreen);
    platform::Ref<s_BuildButton> self(build);
    button->onClick.push_back([screen, self] {
        if (screen && self) screen->BuildClick(*self);
    });
    return build;
}

// Builds the panel hidden. The s_Panel and s_preBuildPanel components share the outer object,
// while the plate and the buy button lie on the inner content object that s_Panel is given.
s_preBuildPanel* MakePreBuildPanel(GameObject& parent)
{
    GameObject* panelObj = GameObject::Create("preBuildPanel", &parent.transform());
    auto* panel = panelObj->AddComponent<s_Panel>();
    panel->speed = 4;
    GameObject* content = GameObject::Create("content", &panelObj->transform());
    panel->content = content;
    auto* plate = Picture(*content, "plate", WidgetTemplates::PlateSprite(380, 200), {}, kPreBuildOrder);
    // A click on the plate beside the buy button keeps the panel open.
    plate->gameObject().AddComponent<platform::BoxCollider2D>()->size = plate->size();
    auto* weighing = panelObj->AddComponent<s_preBuildPanel>();
    weighing->panel = panel;
    s_Button* buy = WidgetTemplates::MakeButton(*panelObj, *content, "buttonBuy", {0.72f, 0, 0}, {1.8f, 0.8f},
                                                s_TextData::bs_buttonBuy, kPreBuildOrder + 2);
    // The button lives below the panel, so the panel is there whenever it is clicked.
    buy->onClick.push_back([weighing] { weighing->Build(); });
    weighing->buyButton = buy;
    // Switched off last, after the parts are built and connected.
    panelObj->SetActive(false);
    return weighing;
}

// The middle of a stage's buildings, where its completion bursts.
Vector3 StageCentre(const TStagePlan& iStage)
{
    Vector3 sum{};
    int count = 0;
    for (const auto& group : iStage.groups)
        for (const auto& plan : group.buttons) {
            // The point taken is one unit above the ground line, not on it. Buildings at (2, 0)
            // and (4, -2) give the centre (3, 0).
            sum = sum + Vector3{plan.x, plan.ground + 1, 0};
            ++count;
        }
    // A stage without buildings yields the origin instead of a division by zero.
    return count ? sum * (1.0f / static_cast<float>(count)) : Vector3{};
}

// Walks the plan from stage to group to building and builds three trees side by side: stage and
// group objects below "stages", pictures below the background and buttons below the build panel.
// Each stage needs at least one group, and its last group at least one building, because the row's
// width and the pennant are worked out from them.
void MakeStages(GameObject& root, GameObject& background, GameObject& buildPanel, s_BuildingScreen& screen,
                int iLocation)
{
    const TLocationPlan& plan = LocationPlans::Of(iLocation);
    GameObject* stagesObj = GameObject::Create("stages", &root.transform());
    for (std::size_t s = 0; s < plan.stages.size(); ++s) {
        const TStagePlan& stagePlan = plan.stages[s];
        GameObject* stageObj = GameObject::Create("stage_" + std::to_string(s), &stagesObj->transform());
        auto* stage = stageObj->AddComponent<s_BuildStage>();
        stage->dialogTemplate = stagePlan.dialog;
        // Each stage has a row of its own, and the rows lie on the same spot of the panel;
        // buttonsObj is the stage's handle to its row.
        GameObject* row = GameObject::Create("buttons_" + std::to_string(s), &buildPanel.transform());
        stage->buttonsObj = row;
        // Centres the row on the panel: three groups start at -2.15 and stand at -2.15, 0 and
        // 2.15, while a single group stands at 0.
        const float first = -kButtonStep * static_cast<float>(stagePlan.groups.size() - 1) / 2;
        for (std::size_t g = 0; g < stagePlan.groups.size(); ++g) {
            GameObject* groupObj = GameObject::Create("group_" + std::to_string(g), &stageObj->transform());
            auto* group = groupObj->AddComponent<s_BuildGroup>();
            for (const TBuildingPlan& buildingPlan : stagePlan.groups[g].buttons) {
                // The building comes first because its button needs it as a target.
                s_Building* building = MakeBuilding(background, iLocation, buildingPlan);
                // The place depends on the group alone, so the buttons of one group are stacked in
                // the same slot.
                group->buttons.emplace_back(MakeBuildButton(root, *row, screen, iLocation, buildingPlan, *building,
                                                            first + kButtonStep * static_cast<float>(g)));
            }
            stage->groups.emplace_back(group);
        }
        // A pennant over the stage's last building once the stage is done, and a burst of light.
        const TBuildingPlan& crown = stagePlan.groups.back().buttons.back();
        // The pennant needs the picture's height to stand 0.3 above its top: ground -1 and height
        // 3 put it at y 2.3. A missing picture counts as 1 x 1, as in MakeBuilding.
        const Vector2 crownSize = [&] {
            auto sprite = platform::SpriteLibrary::Get(LocationArt(iLocation, crown.art));
            return sprite ? sprite->Size() : Vector2{1, 1};
        }();
        auto* pennant = Picture(background, "pennant", platform::SpriteLibrary::Get("locations/pennant"),
                                {crown.x, crown.ground + crownSize.y + 0.3f, 0}, OrderOf(crown.ground) + 3);
        stage->completeObj = &pennant->gameObject();
        // The burst has a parent object that carries the stage's centre, since Sparks places its
        // own object at the parent's origin.
        GameObject* burst = GameObject::Create("completeFx", &background.transform());
        burst->transform().SetLocalPosition(StageCentre(stagePlan));
        stage->completeFxs.emplace_back(Sparks(*burst, "fx", {1, 0.92f, 0.6f, 1}, 3.5f, kEffectOrder + 1));
        // Stages are added in plan order, so an index into screen.stages matches the index in the
        // plan.
        screen.stages.emplace_back(stage);
    }
}

// Makes a button that calls one s_BuildingScreen method, passed as a member pointer. The screen is
// looked up at the click, and a click after its end does nothing.
s_Button* Button(GameObject& owner, GameObject& parent, const char* name, Vector3 at, Vector2 size,
                 const txt_Button& text, void (s_BuildingScreen::*iClick)(), s_BuildingScreen& screen)
{
    s_Button* button = WidgetTemplates::MakeButton(owner, parent, name, at, size, text, kPanelOrder + 2);
    platform::Ref<s_BuildingScreen> self(&screen);
    button->onClick.push_back([self, iClick] {
        if (auto* s = self.get()) (s->*iClick)();
    });
    return button;
}
} // namespace

// Returns the screen component; its object belongs to the tree below iScreenRoot. The order of the
// steps matters, as later parts read fields set by earlier ones.
s_BuildingScreen* MakeBuildingScreen(platform::Transform& iScreenRoot, int iLocation)
{
    GameObject* root = GameObject::Create("BuildingScreen", &iScreenRoot);
    auto* screen = root->AddComponent<s_BuildingScreen>();
    screen->location = iLocation;
    // Both bottles are set before MakeStages, which puts spriteMana on the buttons; UpdateButton
    // later swaps between the two.
    screen->spriteMana = platform::SpriteLibrary::Get("fx/mana_bottle");
    screen->spriteMana_gs = platform::SpriteLibrary::Get("locations/mana_bottle_gs");

    GameObject* background = GameObject::Create("background", &root->transform());
    Picture(*background, "backgroundRend", platform::SpriteLibrary::Get(LocationArt(iLocation, "background")), {},
            kBackgroundOrder);
    screen->backgroundObj = background;

    // Groups the panels and captions so that one switch hides them. The pre-build panel and the
    // stage objects hang from the root instead and do not follow that switch.
    GameObject* ui = GameObject::Create("obj", &root->transform());
    screen->obj = ui;
    GameObject* buildPanel = GameObject::Create("buildPanelObj", &ui->transform());
    buildPanel->transform().SetLocalPosition(kBuildPanelRest);
    Picture(*buildPanel, "plate", platform::SpriteLibrary::Get("locations/build_panel"), {}, kPanelOrder);
    screen->buildPanelObj = buildPanel;
    // The rest position is handed to the screen as well, so the screen knows where the panel
    // belongs if it is moved.
    screen->buildPanelRest = kBuildPanelRest;
    // Needs the background and the build panel to exist, since buildings and buttons are hung
    // below them.
    MakeStages(*root, *background, *buildPanel, *screen, iLocation);

    GameObject* manaPanel = GameObject::Create("manaPanelObj", &ui->transform());
    manaPanel->transform().SetLocalPosition(kManaPanelRest);
    Picture(*manaPanel, "plate", WidgetTemplates::PlateSprite(260, 90), {}, kPanelOrder);
    auto* bottle = Picture(*manaPanel, "mana", screen->spriteMana, {-0.78f, 0, 0}, kPanelOrder + 1);
    bottle->gameObject().transform().SetLocalScale({0.8f, 0.8f, 1});
    screen->manaCaption = WidgetTemplates::MakeLabel(*manaPanel, "manaCaption", {0.25f, 0, 0}, 40,
                                                     WidgetTemplates::kCaptionColor, kPanelOrder + 1);
    screen->manaPanelObj = manaPanel;
    screen->manaPanelRest = kManaPanelRest;

    GameObject* arrows = GameObject::Create("arrowsPanelObj", &ui->transform());
    // The arrows panel shares the build panel's rest position, so its buttons are placed relative
    // to that: the side arrows at 1.1 end up at y -3.22.
    arrows->transform().SetLocalPosition(kBuildPanelRest);
    screen->arrowsPanelObj = arrows;
    screen->arrowsPanelRest = kBuildPanelRest;
    screen->buttonMap = Button(*root, *arrows, "buttonMap", {-7.55f, 0, 0}, {2.2f, 0.8f}, s_TextData::bs_buttonMap,
                               &s_BuildingScreen::MapButtonClick, *screen);
    screen->buttonContinue = Button(*root, *arrows, "buttonContinue", {7.55f, 0, 0}, {2.6f, 0.8f},
                                    s_TextData::bs_buttonContinue, &s_BuildingScreen::PlayButtonClick, *screen);
    screen->leftButton = Button(*root, *arrows, "leftButton", {-9.1f, 1.1f, 0}, {0.8f, 0.8f}, txt_Button{},
                                &s_BuildingScreen::LeftButtonClick, *screen);
    screen->rightButton = Button(*root, *arrows, "rightButton", {9.1f, 1.1f, 0}, {0.8f, 0.8f}, txt_Button{},
                                 &s_BuildingScreen::RightButtonClick, *screen);
    // The two side buttons have no caption text, so each gets an arrow picture on its body,
    // falling back to the button itself as in MakeBuildButton.
    for (auto [button, art] : {std::pair{screen->leftButton.get(), "locations/arrow_left"},
                               std::pair{screen->rightButton.get(), "locations/arrow_right"}}) {
        platform::Transform* bodyTr = button->transform().Find("body");
        Picture(bodyTr ? bodyTr->gameObject() : button->gameObject(), "arrow", platform::SpriteLibrary::Get(art), {},
                kPanelOrder + 4);
    }
    screen->nextCaption = WidgetTemplates::MakeLabel(*ui, "nextCaption", {0, -4.3f, 0}, WidgetTemplates::kCaptionColor,
                                                     kPanelOrder + 1, s_TextData::bs_nextLocation);
    // The location number indexes the name table directly, so it must be a valid entry there.
    WidgetTemplates::MakeLabel(*ui, "title", {0, 4.75f, 0}, WidgetTemplates::kCaptionColor, kPanelOrder + 1,
                               s_TextData::locationNames[static_cast<std::size_t>(iLocation)]);
    screen->preBuildPanel = MakePreBuildPanel(*root);

    // Loading waits until the stages, buttons and captions are attached to the screen, and the
    // progress is updated after it.
    screen->LoadAllBuildings();
    screen->UpdateBuildProgress();
    // Until a level's end or the map brings it, the location shows its table.
    const bool shown = s_Game::buildingMode;
    // Only the background and the UI are switched. The root with the s_BuildingScreen component
    // keeps its own state, so the screen can bring them back.
    background->SetActive(shown);
    ui->SetActive(shown);
    return screen;
}

// Wraps MakeBuildingScreen for the list of screen parts. The returned pointer can be dropped
// because the scene tree below iLocationRoot holds the screen.
LocationScreenPart BuildingScreenPart()
{
    return [](platform::Transform& iLocationRoot, int iLocation) { MakeBuildingScreen(iLocationRoot, iLocation); };
}
