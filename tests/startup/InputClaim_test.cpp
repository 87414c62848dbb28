#include "startup/InputClaim.h"

#include "platform/scene/Statics.h"
#include "startup/s_Common.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

class InputClaimTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Statics::ResetAll(); }
    void TearDown() override { platform::Statics::ResetAll(); }
};

TEST_F(InputClaimTest, EachHolderReleasesOnlyItsOwnBlock)
{
    InputClaim message;
    InputClaim fade;
    message.Take();
    fade.Take();
    fade.Take();
    EXPECT_TRUE(s_Common::inputIsBlocked);
    fade.Release();
    EXPECT_TRUE(s_Common::inputIsBlocked) << "the message still blocks";
    // A caller that still writes the flag holds one shared claim of its own.
    s_Common::inputIsBlocked = true;
    message.Release();
    EXPECT_TRUE(s_Common::inputIsBlocked);
    s_Common::inputIsBlocked = false;
    EXPECT_FALSE(s_Common::inputIsBlocked);

    // Writing false never frees another holder's block.
    message.Take();
    s_Common::inputIsBlocked = false;
    EXPECT_TRUE(s_Common::inputIsBlocked);
    EXPECT_TRUE(message.Held());
}

TEST_F(InputClaimTest, AClaimEndsWithItsHolderAndAChangeOfScreenEndsThemAll)
{
    {
        std::optional<InputClaim> holder(std::in_place);
        holder->Take();
        InputClaim moved = std::move(*holder);
        holder.reset();
        EXPECT_TRUE(InputClaim::AnyHeld()) << "the claim moved on";
    }
    EXPECT_FALSE(InputClaim::AnyHeld());

    InputClaim deal;
    deal.Take();
    s_Common::inputIsBlocked = true;
    s_Common::ClearFlags();
    EXPECT_FALSE(s_Common::inputIsBlocked);
    EXPECT_FALSE(deal.Held());
    // Released twice, or after a change of screen, is harmless.
    deal.Release();
    deal.Take();
    EXPECT_TRUE(deal.Held());
}

} // namespace
