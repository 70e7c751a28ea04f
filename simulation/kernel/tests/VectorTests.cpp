/*
 * Pins down the value semantics of the vectors and the change events of the three position
 * classes. Every position test subscribes a handler that collects the previous positions, then
 * compares them with the changes made. A change raises one event that carries the value from
 * before it, and setting an equal value raises none. The classes differ in how they treat a whole
 * position: 1D takes it, 2D throws and 3D ignores it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/kernel/Position1D.hpp"
#include "simulation/kernel/Position2D.hpp"
#include "simulation/kernel/Position3D.hpp"

using namespace Zyvo::Simulator;
using Mathematics::Vector2;
using Mathematics::Vector3;

TEST(Vector3, EqualityIsExactAndNaNNeverEqual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3));
    // A difference of 1e-10 is enough for inequality, so no tolerance may be added to the
    // comparison.
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0000000001));
    // NaN differs from itself under IEEE rules, so one NaN component makes a vector unequal even
    // to an identical one.
    EXPECT_FALSE(Vector3(0, 0, nan) == Vector3(0, 0, nan));
    EXPECT_FALSE(Vector2(nan, 0) == Vector2(nan, 0));
    EXPECT_TRUE(Vector2(0.5, -1) == Vector2(0.5, -1));
    EXPECT_EQ(Vector3(5, 7, 9) - Vector3(1, 2, 3), Vector3(4, 5, 6));
    EXPECT_EQ(Vector2(5, 7) - Vector2(1, 2), Vector2(4, 5));
    EXPECT_EQ(Vector3::forward, Vector3(0, 0, -1));
    EXPECT_EQ(Vector3::backward, Vector3::unitZ);
    EXPECT_EQ(Vector3::left - Vector3::right, Vector3(-2, 0, 0));
    EXPECT_EQ(Vector2::unitVector - Vector2::unitXVector, Vector2::unitYVector);
}

TEST(Vector3, TextForm) {
    struct Case {
        Vector3 v;
        const char* text;
    };
    // Covers plain numbers, the exponent form with a capital E, a sign and at least two digits
    // (1e-7 becomes 1E-07), and negative zero, which keeps its sign.
    const Case cases[] = {
        {{1.5, 0, -2}, "{X:1.5 Y:0 Z:-2}"},
        {{0.1, 1e-7, 1e20}, "{X:0.1 Y:1E-07 Z:1E+20}"},
        {{-0.0, 3, 123456.25}, "{X:-0 Y:3 Z:123456.25}"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.v.ToString(), c.text);
    EXPECT_EQ(Vector2(1.5, 2).ToString(), "{X:1.5 Y:2}");
}

TEST(Position3D, ComponentSettersRaiseEachAndUpdateCoalesces) {
    Model::Position3D pos;
    std::vector<Vector3> previous;
    pos.OnPositionChanged.Add(
        [&](Model::IPosition<Vector3>& sender, const Model::PositionChangedEventArgs<Vector3>& e) {
            // Compares addresses: the sender must be the position object itself, not a copy.
            EXPECT_EQ(&sender, &pos);
            previous.push_back(e.PreviousPosition);
        });
    pos.SetX(0);  // unchanged
    pos.UpdatePosition(0, 0, 0);
    EXPECT_TRUE(previous.empty());

    pos.SetX(1);
    pos.SetY(2);
    pos.UpdatePosition(1, 5, 6);  // two components change, one event
    ASSERT_EQ(previous.size(), 3u);
    // The three events carry the state before each change: (0,0,0) before X, (1,0,0) before Y and
    // (1,2,0) before the joint update, which leaves X at 1 and changes Y and Z.
    EXPECT_EQ(previous[0], Vector3(0, 0, 0));
    EXPECT_EQ(previous[1], Vector3(1, 0, 0));
    EXPECT_EQ(previous[2], Vector3(1, 2, 0));
    EXPECT_EQ(pos.Position(), Vector3(1, 5, 6));

    pos.SetPosition(Vector3(9, 9, 9));  // the whole position is not taken
    EXPECT_EQ(static_cast<Vector3>(pos), Vector3(1, 5, 6));
    // Ignored like the whole position above: the type stays _3D and nothing is thrown.
    pos.SetPositionType(Model::PositionType::_1D);
    EXPECT_EQ(pos.PositionType(), Model::PositionType::_3D);

    // Copy initialization compiles only while the constructor from Vector3 is not explicit.
    Model::Position3D converted = Vector3(1, 2, 3);
    EXPECT_EQ(converted.Z(), 3);
}

TEST(Position2D, StoresSinglePrecisionAndRefusesWholePosition) {
    Model::Position2D pos;
    std::vector<Vector2> previous;
    pos.OnPositionChanged.Add([&](auto&, const Model::PositionChangedEventArgs<Vector2>& e) {
        previous.push_back(e.PreviousPosition);
    });
    pos.SetX(0.1f);
    // 0.1f widened to double is about 0.10000000149, so it equals the widened float but not the
    // double 0.1.
    EXPECT_EQ(pos.Position().X, static_cast<double>(0.1f));
    EXPECT_NE(pos.Position().X, 0.1);
    // Compared with the stored float, 0.1f is no change, so just SetX and the next update raise
    // events.
    pos.UpdatePosition(0.1f, 0);  // unchanged
    pos.UpdatePosition(2, 3);
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_EQ(previous[1], Vector2(static_cast<double>(0.1f), 0));
    EXPECT_THROW(pos.SetPosition(Vector2(1, 1)), Zyvo::NotSupportedException);
    EXPECT_EQ(pos.PositionType(), Model::PositionType::_2D);
}

TEST(Position1D, SetterAndUpdateBehaveAlike) {
    Model::Position1D pos(4);
    std::vector<double> previous;
    pos.OnPositionChanged.Add([&](auto&, const Model::PositionChangedEventArgs<double>& e) {
        previous.push_back(e.PreviousPosition);
    });
    pos.SetPosition(4);
    pos.SetPosition(5);
    pos.UpdatePosition(5);
    pos.UpdatePosition(-1);
    // Starting from 4, the repeated 4 and 5 stay silent; the steps from 4 to 5 and from 5 to -1
    // report 4 and 5.
    EXPECT_EQ(previous, (std::vector<double>{4, 5}));
    EXPECT_EQ(pos.Position(), -1);
    EXPECT_EQ(pos.PositionType(), Model::PositionType::_1D);
}
