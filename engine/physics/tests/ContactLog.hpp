/*
 * Records the contact callbacks an object receives, so that a test can compare their order and
 * number with a written-out list. Every callback goes through one of the two Note overloads: both
 * add a line of text, and the one for collisions also keeps the Collision itself.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/SceneBehaviour.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"

namespace PhysicsTests {

// Notes every contact callback as "<Kind><Phase> <other object>", e.g. "TriggerEnter Ball".
class ContactLog : public Zyvo::Engine::SceneBehaviour {
    ZYVO_COMPONENT(ContactLog, Zyvo::Engine::SceneBehaviour)
public:
    std::vector<std::string> entries;
    // Filled by the collision callbacks alone, so its indices part from those of entries once a
    // trigger callback has come in between.
    std::vector<Zyvo::Engine::Collision> collisions;

    void OnTriggerEnter(Zyvo::Engine::Collider& other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Zyvo::Engine::Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Zyvo::Engine::Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Zyvo::Engine::Collision& c) override { Note("CollisionEnter", c); }
    void OnCollisionStay(const Zyvo::Engine::Collision& c) override { Note("CollisionStay", c); }
    void OnCollisionExit(const Zyvo::Engine::Collision& c) override { Note("CollisionExit", c); }

    // The entries with runs of the same entry folded into one ("TriggerStay Ball" x3 reads once).
    std::vector<std::string> Folded() const {
        std::vector<std::string> out;
        for (const std::string& e : entries) {
            // Compares neighbours only: Stay, Exit, Stay keeps all three.
            if (out.empty() || out.back() != e) out.push_back(e);
        }
        return out;
    }

private:
    void Note(const char* what, Zyvo::Engine::Collider& other) {
        entries.push_back(std::string(what) + " " + other.Name());
    }
    void Note(const char* what, const Zyvo::Engine::Collision& c) {
        // A collision may name no collider, and the entry then ends in "?".
        entries.push_back(std::string(what) + " " + (c.collider ? c.collider->Name() : "?"));
        collisions.push_back(c);
    }
};

}  // namespace PhysicsTests
