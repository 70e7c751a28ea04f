/*
 * Checks a collection that keeps control points sorted by distance and then by name. The fixture
 * builds four points on one context and adds them out of order before each test, so the tests
 * start from a, b, c, d. The tests then follow the order through adding, removing, neighbour
 * searches and range removal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Exceptions.hpp"
#include "simulation/flow/NoSuchItemException.hpp"
#include "simulation/flow/PathControlPointCollection.hpp"
#include "simulation/kernel/SimContext.hpp"

using namespace Zyvo::Simulator;
using namespace Zyvo::Simulator::PathMovement;
using Point = std::shared_ptr<PathControlPoint>;

namespace {

struct CollectionTest : ::testing::Test {
    Engine::SimContext context{Engine::SimContext::SimTimeMaster::STAGE3D};
    PathControlPointCollection points{nullptr};
    Point Make(double distance, const std::string& name) {
        auto p = std::make_shared<PathControlPoint>(&context, nullptr, distance);
        p->SetName(name);
        return p;
    }
    Point a = Make(1, "a"), b = Make(5, "b"), c = Make(5, "c"), d = Make(9, "d");
    void SetUp() override {
        // The second b is the same point again; the count stays at four, so adding a point twice
        // keeps one entry.
        for (const Point& p : {d, b, a, c, b}) points.Add(p);
    }
};

}  // namespace

TEST_F(CollectionTest, OrdersByDistanceThenNameAndFollowsMoves) {
    EXPECT_EQ(points.Count(), 4);
    EXPECT_EQ(points.Items(), (std::vector<Point>{a, b, c, d}));
    EXPECT_EQ(points.Min(), a);
    EXPECT_EQ(points.Max(), d);
    a->MoveToPercentageOfPathSegment(0.5f);  // no path: it stays where it is
    EXPECT_EQ(points.Min(), a);
    auto far = Make(20, "far");
    points.Add(far);
    EXPECT_EQ(points.Max(), far);
    EXPECT_TRUE(points.Remove(far));
    EXPECT_FALSE(points.Remove(far));
    EXPECT_FALSE(points.Contains(far));
}

TEST_F(CollectionTest, NeighbourSearches) {
    Point res;
    EXPECT_TRUE(points.TryPredecessor(c, res));
    EXPECT_EQ(res, b);
    EXPECT_FALSE(points.TryPredecessor(a, res));
    // A search that finds nothing sets the result to null instead of leaving c there.
    EXPECT_EQ(res, nullptr);
    EXPECT_TRUE(points.TrySuccessor(b, res));
    EXPECT_EQ(res, c);
    EXPECT_FALSE(points.TrySuccessor(d, res));
    auto between = Make(7, "e");
    // Distance 7 lies between c at 5 and d at 9, so a point that was never added can still serve
    // as a search key.
    EXPECT_EQ(points.WeakPredecessor(between), c);
    EXPECT_EQ(points.WeakSuccessor(between), d);
    EXPECT_EQ(points.WeakSuccessor(b), b);
    EXPECT_THROW(points.Successor(d), Zyvo::Util::Collections::NoSuchItemException);
}

TEST_F(CollectionTest, RangesCopiesAndClear) {
    std::vector<Point> cells(5);
    points.CopyTo(&cells, 1);
    EXPECT_EQ(cells, (std::vector<Point>{nullptr, a, b, c, d}));
    // Four points from cell 2 would need six cells and there are five.
    EXPECT_THROW(points.CopyTo(&cells, 2), Zyvo::ArgumentException);
    // The upper bound is exclusive: b and c go, d stays.
    points.RemoveRangeFromTo(b, d);
    EXPECT_EQ(points.Items(), (std::vector<Point>{a, d}));
    points.RemoveRangeTo(d);
    EXPECT_EQ(points.Items(), (std::vector<Point>{d}));
    // The bound a is no longer a member; d sorts after it and goes.
    points.RemoveRangeFrom(a);
    EXPECT_EQ(points.Count(), 0);
    EXPECT_THROW(points.DeleteMin(), Zyvo::Util::Collections::NoSuchItemException);
    points.Add(a);
    points.Clear();
    EXPECT_EQ(points.Count(), 0);
    EXPECT_FALSE(points.Contains(a));
}
