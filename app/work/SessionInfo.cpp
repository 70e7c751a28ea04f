/*
 * Builds the SessionInfo of a session, either from an xAPI launch statement or from built-in test
 * values. For a statement, Read collects the fields and throws at the first required piece it
 * cannot get, and FromActivityStatement turns that exception into an error result. The media and
 * job order activities are optional, the instructor and the collaboration activity are not.
 * FromDefault and FromDefaultJob both start from TestRecord, which takes some of its values from
 * the stored settings, and add their own player and room.
 */
#include "app/work/SessionInfo.hpp"

#include "app/work/HtmlColor.hpp"
#include "app/work/WorkVocabulary.hpp"
#include "core/Exceptions.hpp"
#include "engine/StoredSettings.hpp"
#include "portal/XapiExtensions.hpp"

namespace Zyvo::Work {
namespace {

using Portal::XapiExtensions;
using Portal::Xapi::Activity;
using Portal::Xapi::Json;
using Portal::Xapi::Statement;

// The returned reference points into the activity's own extension map, so it is valid only while
// that activity lives.
const Json& RequireDefinitionExtension(const Activity& activity, const std::string& key, const char* what) {
    if (!activity.definition)
        throw InvalidOperationException(std::string("The ") + what + " activity has no definition.");
    auto found = activity.definition->extensions.find(key);
    if (found == activity.definition->extensions.end())
        throw KeyNotFoundException(std::string("The ") + what + " activity has no extension " + key + ".");
    return found->second;
}

std::string RequireText(const Json& value, const std::string& what) {
    if (!value.is_string()) throw FormatException("The extension " + what + " is not a text.");
    return value.get<std::string>();
}

std::string DefinitionText(const Activity& activity, const std::string& key, const char* what) {
    return RequireText(RequireDefinitionExtension(activity, key, what), key);
}

// The colour extension holds a JSON object, or a text of one, whose member "value" is an HTML colour.
Engine::Color ReadColor(const Json& extension, Engine::Color fallback) {
    // Works on a copy, because the text form is replaced by the object parsed from it. Parsing
    // runs with exceptions off, so bad JSON shows up as a discarded value and gets this function's
    // own message.
    Json object = extension;
    if (object.is_string()) {
        object = Json::parse(object.get<std::string>(), nullptr, false);
        if (object.is_discarded()) throw FormatException("The colour extension is no JSON text.");
    }
    if (!object.is_object()) throw FormatException("The colour extension is no JSON object.");
    auto value = object.find("value");
    if (value == object.end() || !value->is_string())
        throw FormatException("The colour extension has no text \"value\".");
    // Only an unreadable colour text falls back; an extension of the wrong shape has thrown by
    // now. Read passes the record's initial colour, 0, 0, 0, 0, as the fallback.
    return ParseHtmlColor(value->get<std::string>()).value_or(fallback);
}

SessionInfo Read(const Statement& statement) {
    SessionInfo info;
    if (!statement.context || !statement.context->instructor)
        throw InvalidOperationException("The launch statement has no context instructor.");
    info.Instructor = statement.context->instructor->name;

    // Roles add up and unreadable ones are skipped without an error: "Owner", "Pilot" and
    // "Learner" give 4 | 32 = 36.
    for (const std::string& role : XapiExtensions::GetPlayerRoles(statement))
        if (auto parsed = ParsePlayerRoles(role)) info.PlayerRoles |= *parsed;

    if (const Activity* media =
            XapiExtensions::GetOthersContextActivity(statement, Portal::Vocabulary::MediaType)) {
        info.FileID = XapiExtensions::GetName(*media);
        info.FileDownloadPath = media->id;
    }

    // A statement without a job order leaves these fields empty, and IsActivityJob is then false.
    // Once the activity is there, both of its extensions are required and the lack of one refuses
    // the whole launch.
    if (const Activity* job =
            XapiExtensions::GetOthersContextActivity(statement, Portal::Vocabulary::JobOrderType)) {
        info.JobOrderID = XapiExtensions::GetName(*job);
        info.JobOrderURL = job->id;
        info.WorkMasterURL = DefinitionText(*job, Vocabulary::WorkMasterExtension, "job order");
        info.WorkAlertsURL = DefinitionText(*job, Vocabulary::WorkAlertsUrlExtension, "job order");
    }

    const Activity* relay =
        XapiExtensions::GetOthersContextActivity(statement, Portal::Vocabulary::CollaborationType);
    if (!relay) throw InvalidOperationException("The launch statement has no collaboration activity.");
    info.RelayURL = relay->id;
    info.RelayAppID = DefinitionText(*relay, Vocabulary::ApiKeyExtension, "collaboration");
    info.RelayPlayerID = DefinitionText(*relay, Vocabulary::NickNameExtension, "collaboration");
    info.PlayerColor =
        ReadColor(RequireDefinitionExtension(*relay, Portal::Vocabulary::TinCanColor, "collaboration"),
                  info.PlayerColor);
    info.RelayRoomName = DefinitionText(*relay, Vocabulary::RoomExtension, "collaboration");
    return info;
}

// Dereferenced unchecked during static initialization, so the literal has to stay one that
// ParseHtmlColor accepts.
const Engine::Color Orange = *ParseHtmlColor("#FFA500");

std::shared_ptr<SessionInfo> TestRecord() {
    auto info = std::make_shared<SessionInfo>();
    info->FileID = "Cube2021.zyvoe";
    info->FileDownloadPath =
        Engine::StoredSettings::GetString(SessionInfo::TestModelUrlKey, SessionInfo::DefaultTestModelUrl);
    info->RelayURL = SessionInfo::TestRelayUrl;
    info->RelayAppID =
        Engine::StoredSettings::GetString(SessionInfo::TestRelayAppIdKey, SessionInfo::DefaultTestRelayAppId);
    info->PlayerColor = Orange;
    return info;
}

}  // namespace

std::expected<std::shared_ptr<SessionInfo>, Error> SessionInfo::FromActivityStatement(
    const Statement& statement) {
    // The statement is outside input; what its readers throw is why it is refused.
    try {
        // Read fills a local record, so when it throws midway nothing half filled gets out.
        return std::make_shared<SessionInfo>(Read(statement));
    } catch (const std::exception& error) {
        return Fail(ErrorKind::InvalidInput, error.what(), std::current_exception());
    }
}

std::shared_ptr<SessionInfo> SessionInfo::FromDefault() {
    auto info = TestRecord();
    info->RelayPlayerID = "Anonymous user";
    info->PlayerRoles = PlayerRoles::Reviewer;
    info->RelayRoomName = "Default Room";
    return info;
}

// The non-empty job order ID makes IsActivityJob true, and PlayerRoles stays zero, unlike in
// FromDefault.
std::shared_ptr<SessionInfo> SessionInfo::FromDefaultJob() {
    auto info = TestRecord();
    info->RelayPlayerID = "Test Player ID";
    info->RelayRoomName = "Test Room Name";
    info->JobOrderID = "JOB_00116";
    std::string backend = Engine::StoredSettings::GetString(TestWorkBackendUrlKey, DefaultTestWorkBackendUrl);
    // The paths are appended as they stand, so a stored back end address should not end in a
    // slash.
    info->JobOrderURL = backend + "/joborder/JOB_00116";
    info->WorkMasterURL = backend + "/workmaster/Dwx2";
    info->WorkAlertsURL = backend + "/workalert";
    return info;
}

}  // namespace Zyvo::Work
