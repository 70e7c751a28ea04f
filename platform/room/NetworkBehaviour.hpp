#pragma once

#include "engine/SceneBehaviour.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/ViewStream.hpp"

namespace Zyvo::Platform::Room {

// The base of networked components: a component with access to the view of its object (or of the nearest
// parent that has one). An observed component writes its state into the view's stream on the owner and reads
// it back on every other member.
class NetworkBehaviour : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(NetworkBehaviour, Engine::SceneBehaviour)
public:
    // Null when neither the object nor a parent has a view.
    NetworkView* View() const;
    // The view is this client's (see NetworkView::IsMine); false without a view.
    bool IsMine() const;
    virtual void OnSerializeView(ViewStream& stream, const DeliveryInfo& info) {
        (void)stream;
        (void)info;
    }

protected:
    NetworkBehaviour() = default;
    NetworkBehaviour(const NetworkBehaviour&) = default;
};

}  // namespace Zyvo::Platform::Room
