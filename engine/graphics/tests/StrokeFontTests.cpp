#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/Mesh.hpp"
#include "engine/graphics/StrokeFont.hpp"

namespace Zyvo::Engine {
namespace {

// Text in any language reaches the ASCII font: an accented letter draws as its plain letter, a character the
// font lacks (or a broken sequence, a control byte) as '?', each one glyph wide.
TEST(StrokeFont, DrawsTextBeyondAsciiAsPlainLettersOrQuestionMarks) {
    struct Case {
        std::string text;
        std::string drawnAs;
    };
    const Case cases[] = {
        {"Vers les r\u00e9glages", "Vers les reglages"},
        {"\u00c0 la cam\u00e9ra, \u00e7a \u00ff", "A la camera, ca y"},
        {"Foto's\tok", "Foto's ok"},
        {"90\u00b0", "90?"},
        {"\u2192 \U0001F600 end", "? ? end"},
        {std::string("a\xff"
                     "b\xc3"),
         "a?b?"},
        {std::string("a\x80\x80"
                     "b\x01"),
         "a??b?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawnAs);
        EXPECT_EQ(StrokeFont::Width(c.text), StrokeFont::Width(c.drawnAs));
        Mesh drawn, expected;
        StrokeFont::AppendLine(c.text, {0, 0}, 1, drawn);
        StrokeFont::AppendLine(c.drawnAs, {0, 0}, 1, expected);
        ASSERT_EQ(drawn.vertices.size(), expected.vertices.size());
        for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
            EXPECT_EQ(drawn.vertices[i].x, expected.vertices[i].x);
            EXPECT_EQ(drawn.vertices[i].y, expected.vertices[i].y);
        }
    }
}

}  // namespace
}  // namespace Zyvo::Engine
