#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Platform::Room {

NetworkView* NetworkBehaviour::View() const { return GetComponentInParent<NetworkView>(true); }

bool NetworkBehaviour::IsMine() const {
    NetworkView* view = View();
    return view && view->IsMine();
}

}  // namespace Zyvo::Platform::Room
