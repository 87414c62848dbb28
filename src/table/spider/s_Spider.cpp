#include "table/spider/s_Spider.h"

#include "platform/scene/Statics.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::Statics::Register([] { s_Spider::instance.Reset(); });
    return true;
}();
} // namespace

void s_Spider::ShowSpider() {}

bool s_Spider::isSpiderAnimNow()
{
    return false;
}

void s_Spider::Kill() {}
