#include "platform/room/NetworkView.hpp"

#include "engine/Console.hpp"
#include "engine/SceneObject.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Platform::Room {

namespace detail {
RoomMember MemberFor(const RoomClient* client, int actorNumber) {
    if (client) {
        if (const RoomMember* member = client->FindMember(actorNumber)) return *member;
    }
    RoomMember bare;
    bare.actorNumber = actorNumber;
    return bare;
}
}  // namespace detail

RoomClient& NetworkView::Client() const { return _client ? *_client : RoomClient::Default(); }

void NetworkView::SetClient(RoomClient& client) {
    if (&client == _client) return;
    if (_viewId > 0) Client().UnregisterView(*this);
    _client = &client;
    if (_viewId > 0 && IsAttached() && !GetSceneObject().IsBlueprint()) _client->RegisterView(*this);
}

void NetworkView::SetViewId(int viewId) {
    if (viewId == _viewId) return;
    if (_viewId > 0) Client().UnregisterView(*this);
    _viewId = std::max(0, viewId);
    if (_viewId > 0 && IsAttached() && !GetSceneObject().IsBlueprint()) Client().RegisterView(*this);
}

void NetworkView::Awake() {
    if (_viewId > 0) Client().RegisterView(*this);
}

void NetworkView::OnDestroy() {
    if (_viewId > 0) Client().UnregisterView(*this);
}

int NetworkView::OwnerActorNumber() const { return Client().OwnerOf(_viewId); }

const RoomMember* NetworkView::Owner() const { return Client().FindMember(OwnerActorNumber()); }

bool NetworkView::IsMine() const {
    const RoomClient& client = Client();
    if (!client.InRoom()) return true;
    int owner = OwnerActorNumber();
    return owner == client.LocalActorNumber() || (owner == 0 && client.IsMasterClient());
}

void NetworkView::RequestOwnership() {
    if (_viewId <= 0) {
        Engine::Console::LogError("Room: ownership request for a view without an id on \"" + Name() + "\"",
                                  this);
        return;
    }
    Client().SendOwnershipRequest(_viewId);
}

void NetworkView::TransferOwnership(int actorNumber) {
    if (_viewId <= 0) {
        Engine::Console::LogError("Room: ownership transfer for a view without an id on \"" + Name() + "\"",
                                  this);
        return;
    }
    Client().SendOwnershipTransfer(_viewId, actorNumber);
}

std::expected<void, Error> NetworkView::SendCall(std::string_view method, CallTarget target,
                                                 const ValueArray& arguments) {
    return Client().SendCall(*this, method, target, arguments);
}

void NetworkView::AddErased(std::string method, const Engine::Object& owner, Invoker invoke) {
    _handlers.push_back(Handler{std::move(method),
                                Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&owner)),
                                std::move(invoke)});
}

void NetworkView::RemoveCallHandlers(const Engine::Object& owner) {
    std::erase_if(_handlers, [&owner](const Handler& h) { return h.owner.Get() == &owner; });
}

bool NetworkView::HasCallHandler(std::string_view method) const {
    for (const Handler& h : _handlers) {
        if (h.method == method && h.owner) return true;
    }
    return false;
}

void NetworkView::DispatchCall(const std::string& method, const ValueArray& arguments,
                               const DeliveryInfo& info) {
    std::erase_if(_handlers, [](const Handler& h) { return !h.owner; });
    // A copy: a handler may add or remove handlers.
    std::vector<Handler> handlers;
    for (const Handler& h : _handlers) {
        if (h.method == method) handlers.push_back(h);
    }
    if (handlers.empty()) {
        Engine::Console::LogError("Room: call \"" + method + "\" has no handler on view " +
                                      std::to_string(_viewId) + " (\"" + Name() + "\")",
                                  this);
        return;
    }
    for (Handler& h : handlers) {
        if (!h.owner) continue;
        try {
            h.invoke(arguments, info, _client ? _client : &RoomClient::Default());
        } catch (const FormatException& e) {
            Engine::Console::LogError(
                "Room: call \"" + method + "\" on view " + std::to_string(_viewId) + " refused: " + e.what(),
                this);
        } catch (const std::exception& e) {
            Engine::Console::LogException(e, this);
        }
    }
}

ValueArray NetworkView::WriteStream(const DeliveryInfo& info) {
    ValueArray perComponent;
    bool any = false;
    for (const auto& ref : observedComponents) {
        ViewStream stream = ViewStream::ForWriting();
        if (NetworkBehaviour* component = ref.Get()) {
            try {
                component->OnSerializeView(stream, info);
            } catch (const std::exception& e) {
                Engine::Console::LogException(e, component);
                stream.Items().clear();
            }
        }
        any = any || stream.Count() > 0;
        perComponent.push_back(Value(std::move(stream.Items())));
    }
    if (!any) perComponent.clear();
    return perComponent;
}

void NetworkView::ReadStream(const ValueArray& perComponent, const DeliveryInfo& info) {
    std::size_t count = std::min(perComponent.size(), observedComponents.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ValueArray* items = perComponent[i].TryGet<ValueArray>();
        NetworkBehaviour* component = observedComponents[i].Get();
        if (!items || items->empty() || !component) continue;
        ViewStream stream = ViewStream::ForReading(*items);
        try {
            component->OnSerializeView(stream, info);
        } catch (const FormatException& e) {
            Engine::Console::LogError(
                "Room: stream of view " + std::to_string(_viewId) + " refused: " + e.what(), component);
        } catch (const std::exception& e) {
            Engine::Console::LogException(e, component);
        }
    }
}

}  // namespace Zyvo::Platform::Room
