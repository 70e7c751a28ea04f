/*
 * Both ends of the pose stream meet in m_BufferedState and m_TimestampCount. On the sending side
 * OnSerializeView writes position and then rotation, and the reading side takes them in that same
 * order and files them at the front of the buffer. Update reads the buffer each frame, but only
 * for a view this member does not own, so the owner's pose is never overwritten by it.
 */
#include "app/collaboration/CollabNetworkTransform.hpp"

#include <algorithm>

#include "engine/Console.hpp"
#include "engine/Mathf.hpp"
#include "engine/Time.hpp"
#include "engine/Transform.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

double CollabNetworkTransform::RoomTime() const {
    const Platform::Room::NetworkView* view = View();
    return view ? view->Client().Time() : 0;
}

void CollabNetworkTransform::OnSerializeView(Platform::Room::ViewStream& stream,
                                             const Platform::Room::DeliveryInfo& info) {
    Engine::Transform& t = GetTransform();
    if (stream.IsWriting()) {
        stream.Write(t.LocalPosition());
        stream.Write(t.LocalRotation());
        return;
    }
    const Engine::Vector3 pos = stream.Read<Engine::Vector3>();
    const Engine::Quaternion rot = stream.Read<Engine::Quaternion>();
    // Shifts from the back so that no slot is overwritten before it is copied; once the buffer is
    // full the oldest state drops out.
    std::move_backward(m_BufferedState.begin(), m_BufferedState.end() - 1, m_BufferedState.end());
    m_BufferedState[0] = State{info.sentTime, pos, rot};
    m_TimestampCount = std::min(m_TimestampCount + 1, BufferSize);
    for (int i = 0; i < m_TimestampCount - 1; ++i) {
        if (m_BufferedState[i].timestamp < m_BufferedState[i + 1].timestamp)
            Engine::Console::Log("State inconsistent", this);
    }
}

void CollabNetworkTransform::Update() {
    const Platform::Room::NetworkView* view = View();
    if (!view || view->IsMine() || !view->Client().InRoom()) return;
    // Nothing received yet: the empty slots would pull the object to the origin with a zero rotation.
    if (m_TimestampCount == 0) return;
    Engine::Transform& t = GetTransform();
    const double renderTime = RoomTime() - InterpolationDelay;
    if (m_BufferedState[0].timestamp > renderTime) {
        int i = 0;
        while (i < m_TimestampCount && m_BufferedState[i].timestamp > renderTime) ++i;
        // When every state is later than the render time, the oldest one stands in; with a single
        // state both ends are the same and f is 0.
        if (i == m_TimestampCount) i = m_TimestampCount - 1;
        const State& older = m_BufferedState[i];
        const State& newer = m_BufferedState[std::max(i - 1, 0)];
        const double span = newer.timestamp - older.timestamp;
        // At room time 10.0 the render time is 9.85, so states sent at 9.80 and 9.90 give f = 0.5.
        // A span near zero would blow up the division, so it shows the older state.
        const float f = span > 0.0001 ? static_cast<float>((renderTime - older.timestamp) / span) : 0.0f;
        t.SetLocalPosition(Engine::Vector3::Lerp(older.pos, newer.pos, f));
        t.SetLocalRotation(Engine::Quaternion::Slerp(older.rot, newer.rot, f));
        return;
    }
    // A 0.02 s frame covers 0.4 of the remaining distance; from 0.05 s on, the clamp makes it the
    // whole distance instead of overshooting. Rotation is not eased here.
    const float step = Engine::Mathf::Clamp01(Engine::Time::deltaTime() * 20.0f);
    t.SetLocalPosition(Engine::Vector3::Lerp(t.LocalPosition(), m_BufferedState[0].pos, step));
    t.SetLocalRotation(m_BufferedState[0].rot);
}

}  // namespace Zyvo::Collaboration
