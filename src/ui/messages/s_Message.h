#pragma once

#include "ui/messages/TMessageName.h"

#include <optional>

// A modal message over any screen: a question or a notice with one or two buttons. Until the
// scroll and its templates exist, a shown message is only remembered and logged, so the
// screens that show one can already be driven and checked.
class s_Message {
public:
    s_Message() = delete;

    // Opens the named message.
    static void Show(TMessageName iMessageName);
    // The open message's name, none while no message is open.
    static std::optional<TMessageName> OpenName();
    // Closes the open message without running its operation.
    static void Close();
};
