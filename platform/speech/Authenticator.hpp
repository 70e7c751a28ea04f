#pragma once

#include <string>

namespace Zyvo::Platform::Speech {

// How a client proves who it is to the service.
class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;
    // Ready to authenticate requests; a client waits for this before it is created.
    virtual bool CanAuthenticate() const = 0;
};

// Authenticates with an API key. The key is never written to a log or a text form.
class ApiKeyAuthenticator final : public IAuthenticator {
public:
    explicit ApiKeyAuthenticator(std::string apiKey) : _apiKey(std::move(apiKey)) {}
    bool CanAuthenticate() const override { return !_apiKey.empty(); }
    const std::string& ApiKey() const { return _apiKey; }
    std::string ToString() const { return "ApiKeyAuthenticator"; }

private:
    std::string _apiKey;
};

}  // namespace Zyvo::Platform::Speech
