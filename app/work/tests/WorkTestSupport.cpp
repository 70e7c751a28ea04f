/*
 * Builds the data and surroundings that the work tests share: a launch statement as JSON, and a
 * fixture that gives each test a fresh engine world. The fixture also clears the process-wide
 * portal state and installs a test device before the test, then clears them again after it. A test
 * starts its work, lets RunFramesUntil step the world while network replies arrive, and then
 * counts console lines with Logged. The session manager and the device manager are static, so a
 * value that one test left behind would reach the next one without the two resets.
 */
#include "app/work/tests/WorkTestSupport.hpp"

#include "portal/Device.hpp"
#include "portal/SessionManager.hpp"
#include "portal/WebRequest.hpp"

namespace Zyvo::Work::TestSupport {

// Each call parses the text anew, so a test can change its result without touching another test's.
// The color extension is a string that itself holds JSON, not a nested object, and the timestamp
// carries an offset: 14:07:09.120+01:00 is 13:07:09.120 in UTC.
Portal::Xapi::Json LaunchStatementJson(const std::string& lrsUrl) {
    Portal::Xapi::Json statement = Portal::Xapi::Json::parse(R"({
      "id": "6690e6c9-3ef0-4ed3-8b37-7f3964730bee",
      "actor": {"objectType": "Agent", "name": "Ann Example", "mbox": "mailto:ann@example.com"},
      "verb": {"id": "http://adlnet.gov/expapi/verbs/launched", "display": {"en-US": "launched"}},
      "object": {"objectType": "Activity", "id": "https://portal.zyvo.example/trekora/api/v1/activities/a1",
                 "definition": {"name": {"en-US": "Pump review"},
                                "type": "http://adlnet.gov/expapi/activities/lesson"}},
      "context": {"registration": "EC531277-B57B-4C15-8D91-D292C5B2B8F7",
                  "instructor": {"name": "Bo Trainer", "mbox": "mailto:bo@example.com"},
                  "contextActivities": {"other": [
                      {"id": "https://portal.zyvo.example/trekora/api/v1/models/m7",
                       "definition": {"name": {"nl-BE": "Pomp.zyvoe", "en-US": "Pump.zyvoe"},
                                      "type": "http://adlnet.gov/expapi/activities/media"}},
                      {"id": "https://backend.zyvo.example/rest/v1/joborder/JOB_1",
                       "definition": {"name": {"en-US": "JOB_1"},
                                      "type": "https://vocab.zyvo.example/isa95/joborder",
                                      "extensions": {
                                          "https://vocab.zyvo.example/isa95/workmaster": "https://backend.zyvo.example/rest/v1/workmaster/W1",
                                          "https://vocab.zyvo.example/isa95/workalerts-url": "https://backend.zyvo.example/rest/v1/workalert"}}},
                      {"id": "https://relay.zyvo.example/rooms/r1",
                       "definition": {"name": {"en-US": "Room"},
                                      "type": "https://vocab.zyvo.example/xapi/activities/collaboration",
                                      "extensions": {
                                          "https://vocab.zyvo.example/xapi/extensions/apiKey": "app-key-1",
                                          "https://vocab.zyvo.example/xapi/extensions/nickName": "Ann",
                                          "http://id.tincanapi.com/extension/color": "{\"value\": \"#FFA500\"}",
                                          "https://vocab.zyvo.example/xapi/extensions/room": "Pump room"}}}]},
                  "extensions": {"https://vocab.zyvo.example/xapi/extensions/lrs-url": "",
                                 "https://vocab.zyvo.example/xapi/extensions/business-role": ["teacher", "Learner", "Guest"]}},
      "timestamp": "2024-03-05T14:07:09.120+01:00"
    })");
    // Set after parsing rather than spliced into the text, so a URL needs no JSON escaping. The
    // key must be spelled as in the literal, or the entry there stays as it is.
    statement["context"]["extensions"]["https://vocab.zyvo.example/xapi/extensions/lrs-url"] = lrsUrl;
    return statement;
}

void WorkTest::SetUp() {
    world = std::make_unique<Engine::Testing::World>();
    Portal::SessionManager::SetActivityData(nullptr);
    Portal::SessionManager::SetIsPlayingViaPortal(false);
    AppManagement::Device::SetDeviceManager(std::make_unique<TestDevice>());
}

// The world goes first, so whatever its destruction runs still finds the activity data and the
// device of the test.
void WorkTest::TearDown() {
    world.reset();
    Portal::SessionManager::SetActivityData(nullptr);
    Portal::SessionManager::SetIsPlayingViaPortal(false);
    AppManagement::Device::SetDeviceManager(nullptr);
}

// The limit is real time on the steady clock, while frameSeconds is the time the engine is told
// has passed in each frame. The condition is tested after a step, so with a positive limit
// normally at least one frame runs even when it already holds.
bool WorkTest::RunFramesUntil(const std::function<bool()>& condition, std::chrono::seconds limit,
                              double frameSeconds) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        world->Step(1, frameSeconds);
        if (condition()) return true;
        Portal::WebRequest::WaitForActivity(std::chrono::milliseconds(5));
    }
    // One last look after the deadline, since the condition may have come true during the final
    // wait. With a limit of zero this is the only test and no frame runs.
    return condition();
}

// Counts entries, not occurrences: a message that holds the fragment twice adds one, and an empty
// fragment matches each entry.
std::size_t WorkTest::Logged(std::string_view fragment) const {
    std::size_t n = 0;
    for (const Engine::LogEntry& entry : world->Console().Entries())
        if (entry.message.find(fragment) != std::string::npos) ++n;
    return n;
}

std::size_t WorkTest::Logged(Engine::LogType type, std::string_view fragment) const {
    return world->Console().Count(type, fragment);
}

}  // namespace Zyvo::Work::TestSupport
