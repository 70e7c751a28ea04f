/*
 * Builds statement identifiers by plain concatenation and holds the fixed ones as shared inline
 * strings. AdlVerb, AdlActivityType and Portal each put a prefix before a name, and the later
 * constants call them while static objects are initialised, so PortalVocabularyBase has to be
 * ready before the Portal ones are built.
 */
#pragma once

#include <string>
#include <string_view>

#include "portal/PortalURL.hpp"

// The IRIs of the statements the portal client writes and reads: published vocabulary, and the portal's own
// under PortalVocabularyBase.
namespace Zyvo::Portal::Vocabulary {

// The name goes in unchanged after the final slash, with no escaping, so it must already be valid
// in an IRI.
inline std::string AdlVerb(std::string_view name) {
    return "http://adlnet.gov/expapi/verbs/" + std::string(name);
}
inline std::string AdlActivityType(std::string_view name) {
    return "http://adlnet.gov/expapi/activities/" + std::string(name);
}
// An IRI of the portal's own vocabulary: the base followed by the path ("/xapi/verbs/continued").
inline std::string Portal(std::string_view path) { return PortalVocabularyBase + std::string(path); }

// An IRI is an identifier compared as text: changing http to https, or a letter's case, makes it a
// different one.
inline const std::string Cmi5Category = "https://w3id.org/xapi/cmi5/context/categories/cmi5";
inline const std::string Cmi5SessionId = "https://w3id.org/xapi/cmi5/context/extensions/sessionid";
inline const std::string Cmi5Progress = "https://w3id.org/xapi/cmi5/result/extensions/progress";
inline const std::string TinCanPosition = "http://id.tincanapi.com/extension/position";
inline const std::string TinCanPlannedStartTime = "http://id.tincanapi.com/extension/planned-start-time";
inline const std::string TinCanColor = "http://id.tincanapi.com/extension/color";
inline const std::string ActivityStreamsApplication = "http://activitystrea.ms/schema/1.0/application";
inline const std::string AdbRequested = "https://w3id.org/xapi/adb/verbs/requested";

inline const std::string MediaType = AdlActivityType("media");
inline const std::string LessonType = AdlActivityType("lesson");
inline const std::string InteractionType = AdlActivityType("cmi.interaction");

// Portal() adds no separator, so each path brings its own leading slash.
inline const std::string LrsUrlExtension = Portal("/xapi/extensions/lrs-url");
inline const std::string BusinessRoleExtension = Portal("/xapi/extensions/business-role");
inline const std::string JobOrderType = Portal("/isa95/joborder");
inline const std::string WorkDirectiveExtension = Portal("/isa95/workdirective");
inline const std::string ProjectExtension = Portal("/project");
inline const std::string CollaborationType = Portal("/xapi/activities/collaboration");

}  // namespace Zyvo::Portal::Vocabulary
