/*
 * Tests pixel access, PNG saving and image decoding on small pictures. The PNG round trip compares
 * raw bytes, the JPEG fixture is checked within tolerances, and the failure cases expect a result
 * that is not Ok in place of an image.
 */
#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty vector, which Decode reports as an error.
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace

TEST(Image, PngRoundTripKeepsEveryPixelAndAlpha)
{
    Image image(3, 2);
    image.SetPixel(0, 0, {1, 0, 0, 1});
    image.SetPixel(2, 0, {0, 0, 1, 0.5f});
    image.SetPixel(1, 1, {0, 1, 0, 1});
    const auto path = std::filesystem::path(testing::TempDir()) / "roundtrip.png";
    ASSERT_TRUE(image.SavePng(path).Ok());

    const auto bytes = ReadAll(path);
    auto decoded = Image::Decode(bytes);
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    ASSERT_EQ(decoded->Width(), 3);
    ASSERT_EQ(decoded->Height(), 2);
    EXPECT_EQ(decoded->Bytes(), image.Bytes());
    EXPECT_EQ(decoded->GetPixel(0, 0), (Color{1, 0, 0, 1}));
    // 0.5 x 255 is 127.5, so half alpha has no exact 8-bit value and needs a tolerance.
    EXPECT_NEAR(decoded->GetPixel(2, 0).a, 0.5f, 0.01f);
}

TEST(Image, JpegDecodesToOpaquePixels)
{
    auto decoded = Image::Decode(ReadAll(std::filesystem::path(VELMORIA_TEST_DATA_DIR) / "fixtures" / "red-8x8.jpg"));
    ASSERT_TRUE(decoded.Ok()) << decoded.ErrorMessage();
    EXPECT_EQ(decoded->Width(), 8);
    const Color c = decoded->GetPixel(4, 4);
    // JPEG is lossy, so red may come back slightly off. It stores no alpha, so that must be filled
    // in as exactly 1.
    EXPECT_GT(c.r, 0.95f);
    EXPECT_LT(c.g, 0.05f);
    EXPECT_EQ(c.a, 1);
}

TEST(Image, PixelsOutsideAreClearAndWritesThereAreIgnored)
{
    Image image(2, 2);
    image.SetPixel(5, -1, Color::white());
    EXPECT_EQ(image.GetPixel(-1, 0), Color::clear());
    // Rows run 0..1, so y = 2 is the first one outside.
    EXPECT_EQ(image.GetPixel(0, 2), Color::clear());
    for (auto b : image.Bytes()) EXPECT_EQ(b, 0);
}

TEST(Image, BadInputGivesAnErrorNotAnImage)
{
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    auto decoded = Image::Decode(garbage);
    EXPECT_FALSE(decoded.Ok());
    EXPECT_FALSE(decoded.ErrorMessage().empty());
    EXPECT_FALSE(Image::Decode({}).Ok());
    EXPECT_FALSE(Image::Load("/nonexistent/picture.png").Ok());
    EXPECT_FALSE(Image().SavePng(std::filesystem::path(testing::TempDir()) / "empty.png").Ok());
}
