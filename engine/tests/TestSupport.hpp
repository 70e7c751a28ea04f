/*
 * Gives engine tests a per-axis vector comparison and a component that logs its engine callbacks.
 * A Journal points the recorders' shared static pointer at its own vector for as long as it lives,
 * so the callbacks of several recorders land in one list, in call order.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneBehaviour.hpp"

namespace EngineTests {

inline void ExpectNear(Zyvo::Engine::Vector3 actual, Zyvo::Engine::Vector3 expected,
                       float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Writes "<name>.<Callback>" for each engine callback into a shared journal.
class Recorder : public Zyvo::Engine::SceneBehaviour {
    ZYVO_COMPONENT(Recorder, Zyvo::Engine::SceneBehaviour)
public:
    static inline std::vector<std::string>* journal = nullptr;
    std::string label;

    // A recorder labelled "a" writes "a.Awake"; an empty label falls back to Name(). Without a
    // journal the note is dropped.
    void Note(const char* what) const {
        if (journal) journal->push_back((label.empty() ? Name() : label) + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// Installs a journal for the duration of a test.
struct Journal {
    std::vector<std::string> entries;
    // Use one journal at a time, as the destructor leaves the shared pointer null.
    Journal() { Recorder::journal = &entries; }
    ~Journal() { Recorder::journal = nullptr; }
    void Clear() { entries.clear(); }
};

}  // namespace EngineTests
