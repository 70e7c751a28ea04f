#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Guid.hpp"
#include "portal/xapi/Statement.hpp"

namespace Zyvo::Portal {

// Readers of the launch statement: addresses, IDs and roles. Where a reader needs a piece the statement
// lacks it throws (InvalidOperationException, KeyNotFoundException or FormatException, naming the piece).
class XapiExtensions {
public:
    // The statement's object when it is an activity; null otherwise.
    static const Xapi::Activity* GetMainActivity(const Xapi::Statement& statement);
    // The first "other" context activity of that definition type; null when none matches. Throws without a
    // context or context activities.
    static const Xapi::Activity* GetOthersContextActivity(const Xapi::Statement& statement,
                                                          std::string_view typeIri);
    // The first entry of the definition's name map; none when there is none.
    static std::optional<std::string> GetName(const Xapi::Activity& activity);
    static std::optional<std::string> GetName(const Xapi::Activity& activity, std::string_view languageKey);
    static Xapi::Extensions& With(Xapi::Extensions& extensions, const std::string& key, Xapi::Json value);

    static const Xapi::Activity* GetApplicationActivity(const Xapi::Statement& statement);
    static std::string GetApplicationURI(const Xapi::Statement& statement);
    static std::optional<std::string> GetApplicationName(const Xapi::Statement& statement);
    // The text after the last "/" of the application activity's ID, when there is a "/" and at least two
    // characters follow it; none otherwise.
    static std::optional<std::string> GetApplicaionID(const Xapi::Statement& statement);
    // GetApplicaionID with the build suffix of the headset family.
    static std::optional<std::string> GetFullApplicationID(const Xapi::Statement& statement);
    // The context extension lrs-url.
    static std::string GetStatementsUrl(const Xapi::Statement& statement);
    // The statements address without its "api/v1/statements" ending (FormatException when it has another).
    static std::string GetPortalURL(const Xapi::Statement& statement);
    static std::string GetPortalApiUrl(const Xapi::Statement& statement, int version);
    static Guid GetRegistrationGUID(const Xapi::Statement& statement);
    // The context extension business-role: a JSON array of strings, or a text holding one.
    static std::vector<std::string> GetPlayerRoles(const Xapi::Statement& statement);
    static const Xapi::Activity* GetJobOrderActivity(const Xapi::Statement& statement);
    static std::string GetWorkDirectivesURL(const Xapi::Statement& statement);
    static Xapi::Json GetWorkDirective(const Xapi::Statement& statement);
    static Xapi::Json GetProject(const Xapi::Statement& statement);
};

// The application's own identifier (its Android package name).
class Util {
public:
    static std::string GetApplicationIdentifierWithUWPWorkaround();
};

// The physical address of the fastest network interface that has one.
class MacAddress {
public:
    static std::string GetMacAddress();
};

}  // namespace Zyvo::Portal
