/*
 * Checks xAPI statements by handing them to a Node script as one JSON array in a temporary file.
 * ValidateXapiStatements first runs the setup script on the install folder and then the validator,
 * both through Run, so a failed setup throws before any file is written. The validator's exit code
 * decides how its text is read: with 0 or 1 each non-empty line becomes a problem, and with
 * anything else the text becomes the message of the exception.
 */
#include "testing/backends/XapiValidator.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace Zyvo::Testing {
namespace {

// Runs a command and returns its exit code and what it printed.
std::pair<int, std::string> Run(const std::string& command) {
    std::string output;
    // Standard error is merged in, so the text of a failure ends up in the exceptions thrown
    // below.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    int status = ::pclose(pipe);
    // A command ended by a signal has no exit code; -1 makes both callers treat it as a failure.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Quoted(const std::filesystem::path& path) {
    std::string quoted(1, '\'');
    quoted.append(path.string());
    quoted.push_back('\'');
    return quoted;
}

}  // namespace

std::vector<std::string> ValidateXapiStatements(const std::vector<nlohmann::ordered_json>& statements) {
    const std::filesystem::path scripts = ZYVO_XAPI_VALIDATOR_SCRIPTS;
    const std::filesystem::path folder = ZYVO_XAPI_VALIDATOR_DIR;
    if (auto [code, output] = Run(Quoted(scripts / "setup-validator") + " " + Quoted(folder)); code != 0)
        throw std::runtime_error("the xAPI validator could not be installed: " + output);

    // The process id keeps parallel processes apart, and the argument's address keeps apart calls
    // running at once in one process.
    std::filesystem::path input = std::filesystem::temp_directory_path() /
                                  ("zyvo-statements-" + std::to_string(::getpid()) + "-" +
                                   std::to_string(reinterpret_cast<std::uintptr_t>(&statements)) + ".json");
    {
        // The inner block closes the stream, so the whole array is on disk before node opens it.
        std::ofstream out(input);
        out << nlohmann::ordered_json(statements).dump();
    }
    auto [code, output] =
        Run("node " + Quoted(scripts / "validate.js") + " " + Quoted(input) + " " + Quoted(folder));
    std::filesystem::remove(input);
    if (code != 0 && code != 1) throw std::runtime_error("the xAPI validator did not run: " + output);
    std::vector<std::string> problems;
    for (std::size_t start = 0; start < output.size();) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        if (end > start) problems.push_back(output.substr(start, end - start));
        start = end + 1;
    }
    // An empty result means valid, so a silent exit code 1 still has to yield one entry.
    if (code == 1 && problems.empty()) problems.push_back("the validator failed without naming a problem");
    return problems;
}

}  // namespace Zyvo::Testing
