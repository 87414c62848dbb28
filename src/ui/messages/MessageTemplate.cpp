#include "ui/messages/MessageTemplate.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/GameObject.h"
#include "presentation/s_Alpha.h"
#include "ui/messages/s_Message.h"
#include "ui/messages/s_MessageScroll.h"
#include "ui/widgets/WidgetTemplates.h"
#include "ui/widgets/s_Button.h"
#include "ui/widgets/s_Caption.h"

using platform::GameObject;
using platform::Vector2;

namespace {
// Ink on the paper: dark enough to read at a glance, warm like the paper.
constexpr platform::Color kInk{0.23f, 0.15f, 0.09f, 1};
constexpr Vector2 kButton{2.6f, 0.75f};
// The text is wrapped a little inside the paper's printed border.
constexpr float kTextWidth = 7.2f;
// Far beyond the design screen, so the shadow covers any window shape.
constexpr float kShadowScale = 60;
// Buttons stand this far above the lower roller, on the paper.
constexpr float kButtonsAboveRoller = 0.95f;
constexpr float kButtonsApart = 1.55f;

} // namespace

void MessageTemplate::Build(GameObject& iRoot)
{
    constexpr int order = kOrder;
    auto* message = iRoot.AddComponent<s_Message>();
    message->tr = &iRoot.transform();

    GameObject* shadow = GameObject::Create("shadow", &iRoot.transform());
    shadow->transform().SetLocalScale({kShadowScale, kShadowScale, 1});
    auto* dim = shadow->AddComponent<platform::SpriteRenderer>(WidgetTemplates::ShadowSprite());
    dim->SetColor({1, 1, 1, 0.6f});
    dim->SetSortingOrder(order);
    message->shadowRend = dim;

    platform::SpriteRenderer* paper = WidgetTemplates::Picture(
        iRoot, "paper", platform::SpriteLibrary::Get("ui/message_paper"), order + 1);
    message->paperScroll = paper->gameObject().AddComponent<s_MessageScroll>();
    message->topTr = &WidgetTemplates::Picture(iRoot, "top", platform::SpriteLibrary::Get("ui/message_roller"),
                                               order + 3)
                          ->transform();
    platform::SpriteRenderer* bottom = WidgetTemplates::Picture(
        iRoot, "bottom", platform::SpriteLibrary::Get("ui/message_roller"), order + 3);
    bottom->SetFlipY(true);
    message->bottomTr = &bottom->transform();

    GameObject* text = GameObject::Create("txt", &iRoot.transform());
    text->transform().SetLocalPosition({0, 0.35f, 0});
    auto* caption = text->AddComponent<s_Caption>();
    caption->txt = text->AddComponent<platform::TextLabel>();
    caption->txt->SetColor(kInk);
    caption->txt->SetSortingOrder(order + 2);
    caption->txt->SetRectSize({kTextWidth, 0});
    message->txt = caption;

    GameObject* buttons = GameObject::Create("buttons", &bottom->transform());
    message->buttonsFader = buttons->AddComponent<s_Alpha>();
    const platform::Ref<s_Message> self(message);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -kButtonsApart : kButtonsApart;
        s_Button* button = WidgetTemplates::MakeButton(iRoot, *buttons, i == 0 ? "button0" : "button1",
                                                       {x, kButtonsAboveRoller, 0}, kButton, txt_Button{}, order + 4);
        button->txt->SetRectSize({kButton.x - 0.2f, 0});
        // A panel over the paused game: the light and the press run in real time.
        button->unscaledMode = true;
        button->onClick.emplace_back([self, i] {
            if (s_Message* open = self.get()) open->Run(i == 0 ? open->operation : TMessageOperation::Close);
        });
        (i == 0 ? message->button0 : message->button1) = button;
    }
}
