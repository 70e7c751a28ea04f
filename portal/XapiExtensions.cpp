/*
 * Reads launch data out of an xAPI statement and looks up two facts about the device and
 * application. The public readers build on small Require helpers that turn a missing or mistyped
 * piece into an exception naming it. Most of them chain: the activity readers search the "other"
 * context activities by type, and the portal addresses are cut from the statements address.
 * Activity pointers refer into the statement passed in, so that statement must outlive them. The
 * network lookup at the end is independent of statements and reads Linux's sysfs.
 */
#include "portal/XapiExtensions.hpp"

#include <net/if.h>

#include <fstream>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "portal/AndroidBuildTargetManager.hpp"
#include "portal/PortalHost.hpp"
#include "portal/XapiVocabulary.hpp"

namespace Zyvo::Portal {
namespace {

using Xapi::Activity;
using Xapi::Json;
using Xapi::Statement;

// The reference points into the statement and is valid no longer than it.
const Xapi::Context& RequireContext(const Statement& statement) {
    if (!statement.context) throw InvalidOperationException("The statement has no context.");
    return *statement.context;
}

const Json& RequireContextExtension(const Statement& statement, const std::string& key) {
    const Xapi::Extensions& extensions = RequireContext(statement).extensions;
    auto found = extensions.find(key);
    if (found == extensions.end())
        throw KeyNotFoundException("The statement has no context extension " + key + ".");
    return found->second;
}

// Turns the null of a lookup into an exception. The text in what completes the message, as in "The
// statement has no job order activity."
const Activity& RequireActivity(const Activity* activity, const char* what) {
    if (!activity)
        throw InvalidOperationException(std::string("The statement has no ") + what + " activity.");
    return *activity;
}

// An activity without a definition and one whose definition lacks the key fail alike, with
// KeyNotFoundException.
const Json& RequireDefinitionExtension(const Activity& activity, const std::string& key) {
    if (activity.definition) {
        auto found = activity.definition->extensions.find(key);
        if (found != activity.definition->extensions.end()) return found->second;
    }
    throw KeyNotFoundException("The activity " + activity.id + " has no extension " + key + ".");
}

// Nothing is converted: a JSON number 5 throws instead of becoming "5".
std::string RequireText(const Json& value, const std::string& what) {
    if (!value.is_string()) throw FormatException(what + " is not a text.");
    return value.get<std::string>();
}

}  // namespace

const Activity* XapiExtensions::GetMainActivity(const Statement& statement) {
    return statement.ObjectActivity();
}

// Activities without a definition are passed over, since they have no type to compare. No match is
// null rather than an exception, which leaves the choice to the caller; the readers that need the
// activity pass the result through RequireActivity.
const Activity* XapiExtensions::GetOthersContextActivity(const Statement& statement,
                                                         std::string_view typeIri) {
    const Xapi::Context& context = RequireContext(statement);
    if (!context.contextActivities)
        throw InvalidOperationException("The statement has no context activities.");
    for (const Activity& activity : context.contextActivities->other)
        if (activity.definition && activity.definition->type == typeIri) return &activity;
    return nullptr;
}

// Takes whichever entry the map yields first, without preferring a language.
std::optional<std::string> XapiExtensions::GetName(const Activity& activity) {
    if (!activity.definition || activity.definition->name.empty()) return std::nullopt;
    return activity.definition->name.begin()->second;
}

// There is no fallback to another language when the key is absent.
std::optional<std::string> XapiExtensions::GetName(const Activity& activity, std::string_view languageKey) {
    if (!activity.definition) return std::nullopt;
    auto found = activity.definition->name.find(std::string(languageKey));
    if (found == activity.definition->name.end()) return std::nullopt;
    return found->second;
}

// An existing value under the key is overwritten. Returning the same map lets calls be chained.
Xapi::Extensions& XapiExtensions::With(Xapi::Extensions& extensions, const std::string& key, Json value) {
    extensions[key] = std::move(value);
    return extensions;
}

const Activity* XapiExtensions::GetApplicationActivity(const Statement& statement) {
    return GetOthersContextActivity(statement, Vocabulary::ActivityStreamsApplication);
}

std::string XapiExtensions::GetApplicationURI(const Statement& statement) {
    return RequireActivity(GetApplicationActivity(statement), "application").id;
}

// A missing application activity throws, but an activity without a name gives none.
std::optional<std::string> XapiExtensions::GetApplicationName(const Statement& statement) {
    return GetName(RequireActivity(GetApplicationActivity(statement), "application"));
}

// An ID ending in "/ab" gives "ab"; one ending in "/a" or "/" gives none. The npos test has to
// come first, as the subtraction is meaningful only when a slash was found.
std::optional<std::string> XapiExtensions::GetApplicaionID(const Statement& statement) {
    std::string uri = GetApplicationURI(statement);
    std::size_t slash = uri.rfind('/');
    if (slash == std::string::npos || uri.size() - slash - 1 < 2) return std::nullopt;
    return uri.substr(slash + 1);
}

// The suffix is appended directly, with no separator added here.
std::optional<std::string> XapiExtensions::GetFullApplicationID(const Statement& statement) {
    auto id = GetApplicaionID(statement);
    if (!id) return std::nullopt;
    return *id + AndroidBuildTargetManager::GetBuildSuffix();
}

std::string XapiExtensions::GetStatementsUrl(const Statement& statement) {
    return RequireText(RequireContextExtension(statement, Vocabulary::LrsUrlExtension), "The LRS address");
}

// The ending must match exactly, so a trailing slash or another version number throws. What
// remains keeps its own last slash: "portal/api/v1/statements" gives "portal/".
std::string XapiExtensions::GetPortalURL(const Statement& statement) {
    static const std::string ending = "api/v1/statements";
    std::string url = GetStatementsUrl(statement);
    if (!url.ends_with(ending))
        throw FormatException("The LRS address " + url + " does not end with " + ending + ".");
    return url.substr(0, url.size() - ending.size());
}

// Relies on GetPortalURL leaving the slash in place: "portal/" with version 2 gives
// "portal/api/v2/".
std::string XapiExtensions::GetPortalApiUrl(const Statement& statement, int version) {
    return GetPortalURL(statement) + "api/v" + std::to_string(version) + "/";
}

// Statement contexts built by XapiStatementFactory take their registration from here, so a launch
// without one stops them too.
Guid XapiExtensions::GetRegistrationGUID(const Statement& statement) {
    const Xapi::Context& context = RequireContext(statement);
    if (!context.registration)
        throw InvalidOperationException("The statement's context has no registration.");
    return *context.registration;
}

std::vector<std::string> XapiExtensions::GetPlayerRoles(const Statement& statement) {
    // A copy, because the text form is replaced below by the array parsed from it.
    Json value = RequireContextExtension(statement, Vocabulary::BusinessRoleExtension);
    if (value.is_string()) {
        // With exceptions turned off, the parser returns a discarded value on bad input, which the
        // next line turns into a FormatException. The text ["a","b"] ends up as the same two roles
        // as the array itself. An empty array gives no roles, and an element that isn't a string
        // throws.
        value = Json::parse(value.get<std::string>(), nullptr, false);
        if (value.is_discarded()) throw FormatException("The business roles are no JSON text.");
    }
    if (!value.is_array()) throw FormatException("The business roles are no JSON array.");
    std::vector<std::string> roles;
    for (const Json& role : value) roles.push_back(RequireText(role, "A business role"));
    return roles;
}

const Activity* XapiExtensions::GetJobOrderActivity(const Statement& statement) {
    return GetOthersContextActivity(statement, Vocabulary::JobOrderType);
}

// The ID of the job order activity itself serves as the address.
std::string XapiExtensions::GetWorkDirectivesURL(const Statement& statement) {
    return RequireActivity(GetJobOrderActivity(statement), "job order").id;
}

// The JSON is returned as found; its shape isn't checked here.
Json XapiExtensions::GetWorkDirective(const Statement& statement) {
    return RequireDefinitionExtension(RequireActivity(GetJobOrderActivity(statement), "job order"),
                                      Vocabulary::WorkDirectiveExtension);
}

Json XapiExtensions::GetProject(const Statement& statement) {
    return RequireDefinitionExtension(RequireActivity(GetJobOrderActivity(statement), "job order"),
                                      Vocabulary::ProjectExtension);
}

std::string Util::GetApplicationIdentifierWithUWPWorkaround() { return PortalHost().ApplicationIdentifier(); }

// Returns "" when no interface qualifies.
std::string MacAddress::GetMacAddress() {
    // The platform's text form of an address: hexadecimal digits in capitals, without separators.
    auto readLine = [](const std::string& path) {
        std::ifstream in(path);
        std::string line;
        std::getline(in, line);
        return line;
    };
    long bestSpeed = -1;
    std::string result;
    if (struct if_nameindex* interfaces = ::if_nameindex()) {
        // The system ends the list with an entry of index 0 and a null name.
        for (struct if_nameindex* i = interfaces; i->if_index != 0 && i->if_name; ++i) {
            std::string folder = std::string("/sys/class/net/") + i->if_name + "/";
            std::string address;
            for (char c : readLine(folder + "address"))
                if (c != ':')
                    address.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
            // A file that can't be read gives an empty line and is skipped here. A six-byte
            // address has 12 digits once the colons are gone, so anything shorter is passed over.
            if (address.empty() || address.size() <= 11) continue;
            long speed = ParseInt64(readLine(folder + "speed")).value_or(-1);
            // The comparison is strict: of two interfaces at 1000 the first listed stays, and one
            // whose speed is unreadable counts as -1 and isn't chosen.
            if (speed > bestSpeed) {
                bestSpeed = speed;
                result = address;
            }
        }
        if_freenameindex(interfaces);
    }
    return result;
}

}  // namespace Zyvo::Portal
