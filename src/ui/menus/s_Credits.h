#pragma once

#include "platform/render/TextLabel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

#include <vector>

class s_Button;
class s_Panel;

// The credits: the blocks of the text tables rising slowly over the screen, fading in at the
// bottom and out at the top, and starting again when the last name has gone.
class s_Credits : public platform::Component {
public:
    static inline platform::Ref<s_Credits> instance;

    // World units per second.
    float speed = 0.6f;
    float leadingName = 0.5f;
    float leadingTitle = 0.6f;
    float leadingBlock = 0.6f;
    float startY = -5.0f;
    float minY = -3.6f;
    float maxY = 3.2f;
    platform::Ref<s_Panel> panel;
    // The rising column.
    platform::Ref<platform::Transform> sTr;
    platform::Ref<s_Button> buttonBack;

    void Open();
    void Close();
    bool IsOpen() const;
    // Height of the generated column.
    float Height() const { return offSet; }

protected:
    void Update() override;

private:
    void Generate();

    float offSet = 0;
    bool isGenerated = false;
    std::vector<platform::Ref<platform::TextLabel>> trText;
};
