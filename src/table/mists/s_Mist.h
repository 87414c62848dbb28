#pragma once

#include "platform/scene/Component.h"

// One mist: the cards it holds and its clouds, each lifted by a lamp's hit.
class s_Mist : public platform::Component {
public:
    void Hit();
    int GetCloudsCount() const;
};
