/*
 * Checks textures from storage to sampling: PNG and JPEG round trips, raw bytes in each format's
 * channel order, block and wrap rules, and filtered reads. The two sampling tests build on each
 * other: the first holds Sample32 to a slow reference filter within a small tolerance, the second
 * holds the sampler's four-wide path to its own single-sample path byte for byte. Both draw their
 * input from generators with fixed seeds, so a failure repeats on the same build.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

#include "core/Exceptions.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/graphics/detail/Sampler.hpp"

using namespace Zyvo::Engine;

TEST(Texture2D, PngKeepsEveryPixelAndRowOrder) {
    Texture2D texture(3, 2);
    texture.SetPixel(0, 0, Color::Red());
    // The two marked pixels sit in opposite corners, so a flipped row or column order would show.
    // The half alpha shows that the alpha channel survives as well.
    texture.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    std::vector<std::uint8_t> png = texture.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    // A PNG opens with an 8-byte signature whose second to fourth bytes spell PNG.
    EXPECT_EQ(png[1], 'P');

    // Starts at another size, so LoadImage must resize the texture to the image.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.Height(), 2);
    // Compared as bytes, because 0.5 alpha has no exact 8-bit value and is already rounded in the
    // source texture.
    EXPECT_EQ(decoded.GetPixels32(), texture.GetPixels32());
    // Row 0 is the bottom: PNG stores the top row first, so a bottom-left red pixel is the file's last row.
    EXPECT_EQ(decoded.GetPixel(0, 0), Color::Red());
}

TEST(Texture2D, JpegDecodesCloseAndGarbageLeavesTheTextureAlone) {
    Texture2D texture(16, 16, TextureFormat::RGB24);
    texture.Fill(Color(0.2f, 0.6f, 0.4f));
    std::vector<std::uint8_t> jpeg = texture.EncodeToJPG(90);
    Texture2D decoded(4, 4);
    ASSERT_TRUE(decoded.LoadImage(jpeg));
    Color c = decoded.GetPixel(8, 8);
    // JPEG is lossy: 0.03 allows about 7 steps of 255. It also stores no alpha, so alpha must come
    // back as exactly 1.
    EXPECT_NEAR(c.g, 0.6f, 0.03f);
    EXPECT_EQ(c.a, 1.0f);

    // Starts like a PNG but ends before the 8-byte signature is complete. The width of 16 from the
    // JPEG must survive the failed load.
    std::vector<std::uint8_t> garbage = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(decoded.LoadImage(garbage));
    EXPECT_EQ(decoded.Width(), 16);
    // A header that claims 9000 x 9000 pixels is refused before anything is allocated for them.
    Texture2D huge(9000 / 10, 1);
    std::vector<std::uint8_t> png = huge.EncodeToPNG();
    // Writes a 32-bit value with its high byte first, as PNG stores integers: 9000 is 0x2328 and
    // becomes 00 00 23 28.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    };
    // The signature takes 8 bytes, and the length and type of the header chunk 4 each, so the
    // width lies at byte 16 and the height at byte 20.
    put(16, 9000);
    put(20, 9000);
    EXPECT_FALSE(decoded.LoadImage(png));
    EXPECT_EQ(decoded.Width(), 16);
}

TEST(Texture2D, RawDataFollowsTheFormat) {
    struct Case {
        TextureFormat format;
        std::vector<std::uint8_t> bytes;
    };
    // Each row spells the same pixel, red 10, green 20, blue 30 and alpha 40, in the byte order of
    // its format. RGB24 has no alpha byte, so it must read back as 255.
    const Case cases[] = {
        {TextureFormat::RGBA32, {10, 20, 30, 40}},
        {TextureFormat::RGB24, {10, 20, 30}},
        {TextureFormat::ARGB32, {40, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        Texture2D texture(1, 1, c.format);
        texture.LoadRawTextureData(c.bytes);
        Color32 expected{10, 20, 30, static_cast<std::uint8_t>(c.format == TextureFormat::RGB24 ? 255 : 40)};
        EXPECT_EQ(texture.GetPixels32()[0], expected);
        EXPECT_EQ(texture.GetRawTextureData(), c.bytes);
        // One pixel takes 3 or 4 bytes here, so 7 is the wrong length for all three formats.
        EXPECT_THROW(texture.LoadRawTextureData(std::vector<std::uint8_t>(7)), Zyvo::ArgumentException);
    }
}

TEST(Texture2D, BlocksWrapAndBilinearSampling) {
    Texture2D texture(2, 1);
    texture.SetPixels(std::vector<Color>{Color::Black(), Color::White()});
    // Two texels need two colours, and the block on the next line spans columns 1 and 2 of a
    // texture that has only 0 and 1.
    EXPECT_THROW(texture.SetPixels(std::vector<Color>{Color::Black()}), Zyvo::ArgumentException);
    EXPECT_THROW(texture.GetPixels(1, 0, 2, 1), Zyvo::ArgumentException);
    // Half-way between the two texel centres.
    texture.SetWrapMode(TextureWrapMode::Clamp);
    // 0.5 * 2 - 0.5 = 0.5 texels, so black and white weigh the same. Vertically 0.5 * 1 - 0.5 = 0
    // lands on the only row.
    EXPECT_NEAR(texture.GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 0.01f);
    // Column 5 clamps to column 1, while under repeat column 2 becomes 2 % 2 = 0.
    EXPECT_EQ(texture.GetPixel(5, 0), Color::White());
    texture.SetWrapMode(TextureWrapMode::Repeat);
    EXPECT_EQ(texture.GetPixel(2, 0), Color::Black());
}

// The sampler (wrapping without a division for repeat, weights in 1/256ths, two channels blended at once)
// against a plain bilinear filter in floating point, for every wrap mode, sizes that are powers of two and
// not, and coordinates on texel centres and edges and far outside [0, 1].
TEST(Texture2D, SamplingAgreesWithAPlainFilter) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> anywhere(-3, 4);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto [w, h] : {std::pair{8, 8}, std::pair{5, 3}, std::pair{1, 1}, std::pair{16, 7}}) {
        for (TextureWrapMode wrap :
             {TextureWrapMode::Repeat, TextureWrapMode::Clamp, TextureWrapMode::Mirror}) {
            SCOPED_TRACE(testing::Message() << w << "x" << h << " wrap " << static_cast<int>(wrap));
            Texture2D texture(w, h);
            std::vector<Color32> pixels(static_cast<std::size_t>(w * h));
            for (Color32& p : pixels) {
                p = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                     static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
            }
            texture.SetPixels32(pixels);
            texture.SetWrapMode(wrap);
            // Maps any texel index into [0, size). The remainder of a negative number is negative
            // in C++, hence the added period. Mirror runs forward and then back over 2 * size:
            // with size 5, index 5 gives 10 - 1 - 5 = 4 and index -1 becomes 9, which gives 0.
            auto fold = [&](int i, int size) {
                if (wrap == TextureWrapMode::Clamp) return std::clamp(i, 0, size - 1);
                int period = wrap == TextureWrapMode::Mirror ? 2 * size : size;
                int m = ((i % period) + period) % period;
                return m < size ? m : period - 1 - m;
            };
            auto texel = [&](int x, int y) {
                return pixels[static_cast<std::size_t>(fold(y, h) * w + fold(x, w))];
            };
            std::vector<std::pair<float, float>> points;
            for (int i = 0; i < 400; ++i) points.emplace_back(anywhere(random), anywhere(random));
            // Steps of half a texel hit centres and edges in turn, from just below 0 to just past
            // 1. The extra quarter texel in v keeps the vertical weights from being trivial as
            // well.
            for (int x = -1; x <= 2 * w + 1; ++x) points.emplace_back((x * 0.5f) / w, (x * 0.5f + 0.25f) / h);
            for (auto [u, v] : points) {
                // Texel centres lie at half positions, so subtracting 0.5 makes a whole number
                // mean a centre. Floor is needed rather than a cast, which would round -0.3 up to
                // 0 and make the weight negative.
                double fx = static_cast<double>(u) * w - 0.5, fy = static_cast<double>(v) * h - 0.5;
                int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
                double ax = fx - x0, ay = fy - y0;
                // Blends along x in the two rows first and then between the rows, for the one
                // channel the member pointer selects.
                auto channel = [&](std::uint8_t Color32::*c) {
                    double bottom = texel(x0, y0).*c * (1 - ax) + texel(x0 + 1, y0).*c * ax;
                    double top = texel(x0, y0 + 1).*c * (1 - ax) + texel(x0 + 1, y0 + 1).*c * ax;
                    return bottom * (1 - ay) + top * ay;
                };
                Color32 got = texture.Sample32(u, v, FilterMode::Bilinear);
                // A weight off by 1/256 moves a channel by less than 1, and there is one weight
                // per axis, hence the tolerance of 2.
                ASSERT_NEAR(got.r, channel(&Color32::r), 2.0) << u << "," << v;
                ASSERT_NEAR(got.g, channel(&Color32::g), 2.0) << u << "," << v;
                ASSERT_NEAR(got.b, channel(&Color32::b), 2.0) << u << "," << v;
                ASSERT_NEAR(got.a, channel(&Color32::a), 2.0) << u << "," << v;
                Color32 point = texture.Sample32(u, v, FilterMode::Point);
                // Point filtering blends nothing, so it must match exactly. It takes the texel
                // that contains the position, without the half-texel shift.
                ASSERT_EQ(point, texel(static_cast<int>(std::floor(u * static_cast<float>(w))),
                                       static_cast<int>(std::floor(v * static_cast<float>(h)))))
                    << u << "," << v;
            }
        }
    }
}

// Four samples at once give the very bytes of one at a time, where the four-wide path applies (bilinear,
// clamped or repeating by a power of two) and where it hands over: every filter and wrap mode, coordinates
// anywhere, on texel centres and edges and a hair either side, far outside, not numbers.
TEST(Texture2D, FourSamplesAtOnceMatchOneAtATime) {
    std::mt19937 random(21);
    std::uniform_real_distribution<float> anywhere(-3, 4);
    std::uniform_int_distribution<int> byte(0, 255), lanes(1, 15), pick(0, 1 << 20);
    const float inf = std::numeric_limits<float>::infinity(), nan = std::nanf("");
    // The first four sizes are powers of two, the last two are not, so repeat meets both kinds.
    for (auto [w, h] : {std::pair{256, 256}, std::pair{64, 16}, std::pair{1, 1}, std::pair{2, 8},
                        std::pair{48, 40}, std::pair{7, 5}}) {
        Texture2D texture(w, h);
        std::vector<Color32> pixels(static_cast<std::size_t>(w * h));
        for (Color32& p : pixels) {
            p = {static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random)),
                 static_cast<std::uint8_t>(byte(random)), static_cast<std::uint8_t>(byte(random))};
        }
        texture.SetPixels32(pixels);
        // Texel centres and edges, each a hair either side, and where a position in 1/256ths of a texel
        // is a hair off a whole number.
        std::vector<float> along;
        for (int k = -2 * w; k <= 2 * w; ++k) {
            for (float f :
                 {k * 0.5f / static_cast<float>(w), (k * 0.5f + 0.5f + 3.0f / 256) / static_cast<float>(w)}) {
                // The neighbouring floats on both sides catch the two paths rounding to different
                // texels or weights.
                along.insert(along.end(), {f, std::nextafter(f, -inf), std::nextafter(f, inf)});
            }
        }
        for (int i = 0; i < 2000; ++i) along.push_back(anywhere(random));
        // Both zeros, tiny and huge values, infinities and a NaN: 3e38 times a width of 2 or more
        // already overflows a float to infinity.
        along.insert(along.end(), {0.0f, -0.0f, 1e-9f, -1e-9f, 1e7f, -1e7f, 3e38f, -3e38f, inf, -inf, nan});
        for (TextureWrapMode wrap :
             {TextureWrapMode::Repeat, TextureWrapMode::Clamp, TextureWrapMode::Mirror}) {
            for (FilterMode filter : {FilterMode::Bilinear, FilterMode::Point}) {
                SCOPED_TRACE(testing::Message() << w << "x" << h << " wrap " << static_cast<int>(wrap)
                                                << " filter " << static_cast<int>(filter));
                texture.SetWrapMode(wrap);
                // Built after the wrap mode is set, and used for both paths so that they work from
                // the same settings.
                detail::Sampler sampler(texture, filter);
                for (int n = 0; n < 3000; ++n) {
                    detail::Float4 u, v;
                    for (int i = 0; i < 4; ++i) {
                        u[i] = along[static_cast<std::size_t>(pick(random)) % along.size()];
                        v[i] = along[static_cast<std::size_t>(pick(random)) % along.size()];
                    }
                    // Odd rounds fill all four lanes; even rounds use a random non-empty subset,
                    // such as 5 for lanes 0 and 2.
                    const unsigned mask = n % 2 ? 15u : static_cast<unsigned>(lanes(random));
                    Color32 four[4];
                    sampler.Sample4(u, v, mask, four);
                    for (int i = 0; i < 4; ++i) {
                        // A lane outside the mask has no promised result, so it is not compared.
                        if (!(mask >> i & 1)) continue;
                        ASSERT_EQ(four[i], sampler.Sample(u[i], v[i])) << u[i] << "," << v[i];
                    }
                }
            }
        }
    }
}
