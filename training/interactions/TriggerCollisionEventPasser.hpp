#pragma once

#include "core/Event.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"

namespace Zyvo::Interactions {

namespace detail {

// The six contact notifications of the collider on the relay's object, raised again as events that name the
// relay, so that one listener can watch several volumes. Sender is the relay class itself.
template <class Sender>
class ContactRelay : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ContactRelay, Engine::SceneBehaviour)
public:
    using TriggerDelegate = Zyvo::Event<Engine::Collider&, Sender&>;
    using CollisionDelegate = Zyvo::Event<const Engine::Collision&, Sender&>;

    TriggerDelegate OnTriggerEnterEvent;
    TriggerDelegate OnTriggerStayEvent;
    TriggerDelegate OnTriggerExitEvent;
    CollisionDelegate OnCollisionEnterEvent;
    CollisionDelegate OnCollisionStayEvent;
    CollisionDelegate OnCollisionExitEvent;

    void OnTriggerEnter(Engine::Collider& other) override { OnTriggerEnterEvent.Raise(other, Self()); }
    void OnTriggerStay(Engine::Collider& other) override { OnTriggerStayEvent.Raise(other, Self()); }
    void OnTriggerExit(Engine::Collider& other) override { OnTriggerExitEvent.Raise(other, Self()); }
    void OnCollisionEnter(const Engine::Collision& collision) override {
        OnCollisionEnterEvent.Raise(collision, Self());
    }
    void OnCollisionStay(const Engine::Collision& collision) override {
        OnCollisionStayEvent.Raise(collision, Self());
    }
    void OnCollisionExit(const Engine::Collision& collision) override {
        OnCollisionExitEvent.Raise(collision, Self());
    }

protected:
    ContactRelay() = default;
    ContactRelay(const ContactRelay& other) = default;

private:
    Sender& Self() { return static_cast<Sender&>(*this); }
};

}  // namespace detail

// Relays the contacts of the collider on its object to listeners elsewhere (control panels, cleanable areas).
class TriggerCollisionEventPasser : public detail::ContactRelay<TriggerCollisionEventPasser> {
    ZYVO_COMPONENT(TriggerCollisionEventPasser, detail::ContactRelay<TriggerCollisionEventPasser>)
public:
    TriggerCollisionEventPasser() = default;
};

namespace ZyvoTrekorer {

// The application layer's relay of the same design, a type of its own (the showroom's interactables).
class TriggerCollisionEventPasser : public detail::ContactRelay<TriggerCollisionEventPasser> {
    ZYVO_COMPONENT(TriggerCollisionEventPasser, detail::ContactRelay<TriggerCollisionEventPasser>)
public:
    TriggerCollisionEventPasser() = default;
};

}  // namespace ZyvoTrekorer

}  // namespace Zyvo::Interactions
