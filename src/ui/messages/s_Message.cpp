#include "ui/messages/s_Message.h"

#include "platform/io/Log.h"
#include "platform/scene/Statics.h"

#include <string>

namespace {
std::optional<TMessageName> openName;

[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { openName.reset(); });
    return true;
}();
} // namespace

void s_Message::Show(TMessageName iMessageName)
{
    openName = iMessageName;
    platform::Log::Info("message " + std::string(MessageNameText(iMessageName)) + " shown");
}

std::optional<TMessageName> s_Message::OpenName()
{
    return openName;
}

void s_Message::Close()
{
    openName.reset();
}
