/*
 * Feeds timed poses to a follower and checks which pose its object shows after a world step. Most
 * tests hand states straight to OnSerializeView and set the room clock themselves, so the result
 * depends on the sent times, the clock and InterpolationDelay alone. The last test sends the pose
 * over the room between two clients. Each direct test has to set the clock before it steps the
 * world, because the follower picks its pose during the step.
 */
#include <gtest/gtest.h>

#include "app/collaboration/CollabNetworkTransform.hpp"
#include "app/collaboration/tests/CollabTestSupport.hpp"
#include "core/NotCopied.hpp"

using namespace Zyvo::Collaboration;
using namespace Zyvo::Collaboration::Testing;
using Zyvo::Engine::LogType;
using Zyvo::Engine::Quaternion;
using Zyvo::Engine::SceneObject;
using Zyvo::Engine::Vector3;
using Zyvo::Platform::Room::DeliveryInfo;
using Zyvo::Platform::Room::NetworkBehaviour;
using Zyvo::Platform::Room::NetworkView;
using Zyvo::Platform::Room::RoomClient;
using Zyvo::Platform::Room::Value;
using Zyvo::Platform::Room::ViewStream;

namespace {

// A follower whose room clock the test sets.
class ClockedTransform : public CollabNetworkTransform {
    ZYVO_COMPONENT(ClockedTransform, CollabNetworkTransform)
public:
    ClockedTransform() = default;
    Zyvo::NotCopied<double> now;

protected:
    double RoomTime() const override { return now; }
};

// SetUp joins A before B and leaves B with a copy of an object in A's id range, so the follower is
// on the receiving side. For actor number 1 the id is 1 * 1000 + 1 = 1001.
class NetworkTransform : public CollabFixture {
protected:
    // One member's copy of an object that member A owns (a view id of A's range).
    template <class T>
    T& Spawn(RoomClient& client, int viewId) {
        T* follower = nullptr;
        world.Build([&] {
            SceneObject& o = world.Create("Moving");
            NetworkView& view = o.AddComponent<NetworkView>([&](NetworkView& v) {
                v.SetClient(client);
                v.SetViewId(viewId);
            });
            follower = &o.AddComponent<T>();
            // The view has to list the follower among its observed components; the stream test
            // relies on this entry to get the pose sent and received.
            view.observedComponents.emplace_back(static_cast<NetworkBehaviour*>(follower));
        });
        return *follower;
    }

    static void Receive(CollabNetworkTransform& t, double sentTime, Vector3 pos,
                        Quaternion rot = Quaternion::Identity()) {
        // Position comes first and rotation second, the order in which the follower has to read
        // them.
        ViewStream stream = ViewStream::ForReading({Value(pos), Value(rot)});
        DeliveryInfo info;
        info.sentTime = sentTime;
        t.OnSerializeView(stream, info);
    }

    void SetUp() override {
        CollabFixture::SetUp();
        a = &Join("A");
        b = &Join("B");
        follower = &Spawn<ClockedTransform>(*b, a->LocalActorNumber() * 1000 + 1);
        world.Step();
    }

    RoomClient* a = nullptr;
    RoomClient* b = nullptr;
    ClockedTransform* follower = nullptr;
};

TEST_F(NetworkTransform, ShowsTheOwnersPoseAFractionOfASecondBehindTheRoomClock) {
    Zyvo::Engine::Transform& t = follower->GetTransform();
    t.SetLocalPosition(Vector3(5, 5, 5));
    follower->now = 100;
    world.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(5, 5, 5));  // nothing received: left alone

    // One state newer than the render time: exactly that pose.
    const Quaternion turned = Quaternion::Euler(Vector3(0, 90, 0));
    // The clock still reads 100, so the render time lies InterpolationDelay before this state's
    // sent time.
    Receive(*follower, 100.0, Vector3(1, 0, 0), turned);
    world.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(t.LocalRotation(), turned);

    // Two states 0.1 s apart with the render time halfway: the midpoint.
    Receive(*follower, 100.1, Vector3(3, 0, 0));
    // Adding the delay cancels the one the follower subtracts, so the render time is 100.05.
    // Halfway between x = 1 and x = 3 gives 2.
    follower->now = 100.05 + follower->InterpolationDelay;
    world.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(2, 0, 0));

    // Render time before every state: the oldest one's pose.
    follower->now = 99.0;
    world.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 0, 0));

    // States 0.00005 s apart: the older one's pose.
    Receive(*follower, 100.10005, Vector3(7, 0, 0));
    // The render time is a fifth of the way from 100.1 to 100.10005. Interpolating would give 3 +
    // 0.2 * 4 = 3.8, but for so short a gap the follower takes the older pose, 3.
    follower->now = 100.10001 + follower->InterpolationDelay;
    world.Step();
    EXPECT_EQ(t.LocalPosition(), Vector3(3, 0, 0));
}

TEST_F(NetworkTransform, GlidesTowardTheNewestStateWhenNoneIsNewEnough) {
    Zyvo::Engine::Transform& t = follower->GetTransform();
    Receive(*follower, 10.0, Vector3(10, 0, 0), Quaternion::Euler(Vector3(0, 45, 0)));
    // Ten seconds after the state was sent, the render time is past it and there is nothing to
    // interpolate to.
    follower->now = 20;
    world.Step(1, 0.02);  // 50 frames a second: 40 % of the way
    EXPECT_EQ(t.LocalPosition(), Vector3(4, 0, 0));
    // The rotation is not eased: it reaches the target in the first frame while the position is
    // still on its way.
    EXPECT_EQ(t.LocalRotation(), Quaternion::Euler(Vector3(0, 45, 0)));
    world.Step(1, 0.02);
    // The same 40 % now applies to what is left: 4 + 0.4 * (10 - 4) = 6.4.
    EXPECT_EQ(t.LocalPosition(), Vector3(6.4f, 0, 0));
    world.Step(1, 0.05);  // a long frame jumps
    // The step ends exactly on the target and does not overshoot it.
    EXPECT_EQ(t.LocalPosition(), Vector3(10, 0, 0));
}

TEST_F(NetworkTransform, KeepsTheNewestTwentyStatesAndReportsOnesOutOfOrder) {
    // One state more than the buffer holds. The newest sits at index 0, so 21 is in front, 2 is at
    // index 19 and state 1 has dropped out.
    for (int i = 1; i <= 21; ++i) Receive(*follower, i, Vector3(static_cast<float>(i), 0, 0));
    EXPECT_EQ(follower->m_TimestampCount, 20);
    EXPECT_EQ(follower->m_BufferedState[0].timestamp, 21);
    EXPECT_EQ(follower->m_BufferedState[19].timestamp, 2);
    EXPECT_FALSE(world.Console().Contains(LogType::Log, "State inconsistent"));
    // Sent at 5 but arriving after 21. The log line is just a report; the state is still put in
    // front.
    Receive(*follower, 5, Vector3());
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "State inconsistent"));
    EXPECT_EQ(follower->m_BufferedState[0].timestamp, 5);  // kept in arrival order
}

TEST_F(NetworkTransform, FollowsTheOwnersStreamOverTheRoom) {
    // Both copies carry the same view id, which is what links them across the room. It lies in A's
    // range, so A's copy sends and B's receives.
    auto& owner = Spawn<CollabNetworkTransform>(*a, a->LocalActorNumber() * 1000 + 2);
    auto& copy = Spawn<CollabNetworkTransform>(*b, a->LocalActorNumber() * 1000 + 2);
    owner.GetTransform().SetLocalPosition(Vector3(3, 2, 1));
    owner.GetTransform().SetLocalRotation(Quaternion::Euler(Vector3(0, 30, 0)));
    ASSERT_TRUE(PumpUntil([&] { return copy.GetTransform().LocalPosition() == Vector3(3, 2, 1); }));
    EXPECT_EQ(copy.GetTransform().LocalRotation(), Quaternion::Euler(Vector3(0, 30, 0)));
    EXPECT_EQ(owner.m_TimestampCount, 0);  // the owner neither reads nor applies
}

}  // namespace
