#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Zyvo::Tools {

enum class IssueState : std::int32_t { Open = 0, Closed = 1, OnHold = 2, Draft = 3 };

struct Issue;

// The issues of one member, in creation order; never shrinks. The application has one (`Default`); a test
// that runs several members in one process gives each its own.
class IssueLog {
public:
    static IssueLog& Default();
    const Issue& Create(std::string title);
    const std::vector<Issue>& Issues() const { return _issues; }
    std::int32_t TotalIssuesCreated() const { return _total; }

private:
    std::vector<Issue> _issues;
    std::int32_t _total = 0;
};

// A numbered issue about a model part.
struct Issue {
    std::int32_t Index = 0;
    std::string Title;
    IssueState State = IssueState::Open;

    static const std::vector<Issue>& Issues() { return IssueLog::Default().Issues(); }
    static std::int32_t TotalIssuesCreated() { return IssueLog::Default().TotalIssuesCreated(); }
    static const Issue& Create(std::string title) { return IssueLog::Default().Create(std::move(title)); }
};

inline IssueLog& IssueLog::Default() {
    static IssueLog log;
    return log;
}

inline const Issue& IssueLog::Create(std::string title) {
    ++_total;
    _issues.push_back({_total, std::move(title), IssueState::Open});
    return _issues.back();
}

}  // namespace Zyvo::Tools
