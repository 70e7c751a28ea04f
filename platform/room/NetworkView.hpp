#pragma once

#include <expected>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Error.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "platform/room/Conversion.hpp"
#include "platform/room/RoomMember.hpp"
#include "platform/room/protocol/Frame.hpp"

namespace Zyvo::Platform::Room {

class RoomClient;
class NetworkBehaviour;

// The networked identity of a scene object: a view id shared by every member's copy, an owner, the handlers
// of remote calls registered by the object's components, and the components whose state it streams.
class NetworkView : public Engine::Behaviour {
    ZYVO_COMPONENT(NetworkView, Engine::Behaviour)
public:
    NetworkView() = default;
    // A copy gets no id of its own (two views must never share one) and keeps the settings.

    // Who may take this view over (see OwnershipOption); set in the scene, before the view gets its id: the
    // server learns it then.
    OwnershipOption ownershipOption = OwnershipOption::Fixed;
    // The components whose OnSerializeView writes and reads this view's stream, in order.
    std::vector<Engine::Ref<NetworkBehaviour>> observedComponents;

    int ViewId() const { return _viewId; }
    // Registers the view under the id with its client (0 unregisters). Another live view with the id keeps
    // it, with an error in the log.
    void SetViewId(int viewId);
    RoomClient& Client() const;
    // Before the id is set; network instantiation binds the copies to the client that made them.
    void SetClient(RoomClient& client);

    // The member whose id range holds the id, unless ownership changed hands; 0 for the room (its master).
    int OwnerActorNumber() const;
    int CreatorActorNumber() const { return _viewId / ViewIdsPerActor; }
    const RoomMember* Owner() const;
    // This client controls the view: it owns it, or the room does and this client is master. Outside a room
    // nobody else can, so it is true.
    bool IsMine() const;
    bool IsRoomView() const { return _viewId > 0 && _viewId < ViewIdsPerActor; }
    // Asks the server for the view; granted for Takeover views, refused for Fixed ones and for views in the
    // id range of another member who is in the room.
    void RequestOwnership();
    // Hands the view to a member in the room; the server takes it from the owner (or the master for a room
    // view), and from anyone who could take the view over.
    void TransferOwnership(int actorNumber);
    void TransferOwnership(const RoomMember& member) { TransferOwnership(member.actorNumber); }

    // Sends the call to the handlers named `method` of this view on the target's members. A State error
    // (logged) outside a room or without an id, InvalidInput for arguments past the send limit.
    template <class... Args>
    std::expected<void, Error> Call(std::string_view method, CallTarget target, const Args&... args) {
        return SendCall(method, target, ValueArray{ToValue(args)...});
    }
    std::expected<void, Error> SendCall(std::string_view method, CallTarget target,
                                        const ValueArray& arguments);

    // Registers a handler of the call `method` for a component (or other object) of this view. The parameters
    // are typed; a call whose arguments do not match them in number and kind is refused with an error in the
    // log. A last parameter `const DeliveryInfo&` receives the sender. The handler goes with its owner.
    template <class F>
    void AddCallHandler(std::string method, const Engine::Object& owner, F&& handler) {
        AddErased(std::move(method), owner,
                  MakeInvoker(std::forward<F>(handler), &std::decay_t<F>::operator()));
    }
    template <class C, class R, class... A>
    void AddCallHandler(std::string method, C& owner, R (C::*handler)(A...)) {
        C* target = &owner;
        AddErased(std::move(method), owner,
                  Bind<A...>([target, handler](A... args) { (target->*handler)(args...); }));
    }
    void RemoveCallHandlers(const Engine::Object& owner);
    bool HasCallHandler(std::string_view method) const;

    void Awake() override;
    void OnDestroy() override;

    // Engine side.
    void DispatchCall(const std::string& method, const ValueArray& arguments, const DeliveryInfo& info);
    // The observed components' state: one array per component; empty when none wrote anything.
    ValueArray WriteStream(const DeliveryInfo& info);
    void ReadStream(const ValueArray& perComponent, const DeliveryInfo& info);

private:
    using Invoker = std::function<void(const ValueArray&, const DeliveryInfo&, const RoomClient*)>;
    struct Handler {
        std::string method;
        Engine::Ref<Engine::Object> owner;
        Invoker invoke;
    };

    template <class F, class L, class R, class... A>
    static Invoker MakeInvoker(F&& f, R (L::*)(A...) const) {
        return Bind<A...>(std::forward<F>(f));
    }
    template <class F, class L, class R, class... A>
    static Invoker MakeInvoker(F&& f, R (L::*)(A...)) {
        return Bind<A...>(std::forward<F>(f));
    }
    template <class... A, class F>
    static Invoker Bind(F&& f) {
        return [f = std::forward<F>(f)](const ValueArray& args, const DeliveryInfo& info,
                                        const RoomClient* client) mutable {
            constexpr std::size_t count = sizeof...(A);
            constexpr bool wantsInfo =
                count > 0 &&
                std::is_same_v<
                    std::decay_t<std::tuple_element_t<count - (count > 0 ? 1 : 0), std::tuple<A..., void>>>,
                    DeliveryInfo>;
            constexpr std::size_t expected = wantsInfo ? count - 1 : count;
            if (args.size() != expected) {
                throw FormatException("it takes " + std::to_string(expected) + " arguments, got " +
                                      std::to_string(args.size()));
            }
            Apply<A...>(f, args, info, client, std::make_index_sequence<expected>{});
        };
    }
    template <class... A, class F, std::size_t... I>
    static void Apply(F& f, const ValueArray& args, const DeliveryInfo& info, const RoomClient* client,
                      std::index_sequence<I...>) {
        (void)args;
        (void)client;
        using Params = std::tuple<std::decay_t<A>...>;
        std::tuple<std::tuple_element_t<I, Params>...> converted{
            Convert<std::tuple_element_t<I, Params>>(args, I, client)...};
        if constexpr (sizeof...(I) < sizeof...(A)) {
            std::apply([&](auto&... values) { f(values..., info); }, converted);
        } else {
            std::apply([&](auto&... values) { f(values...); }, converted);
        }
    }
    template <class T>
    static T Convert(const ValueArray& args, std::size_t index, const RoomClient* client) {
        try {
            return FromValue<T>(args[index], client);
        } catch (const FormatException& e) {
            throw FormatException("argument " + std::to_string(index + 1) + ": " + e.what());
        }
    }

    friend class RoomClient;
    void AddErased(std::string method, const Engine::Object& owner, Invoker invoke);

    // The room's view id and the handlers the components registered; a copy gets its own.
    NotCopied<int> _viewId;
    RoomClient* _client = nullptr;
    NotCopied<std::vector<Handler>> _handlers;
};

}  // namespace Zyvo::Platform::Room
