#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Zyvo::Simulator::Util {

// A mark that an enumeration member may carry; derive from it for marks with content.
class EnumAttr {
public:
    virtual ~EnumAttr() = default;
};

template <class E>
struct EnumMember {
    E value;
    std::string name;
    std::vector<std::shared_ptr<const EnumAttr>> marks;
};

// The members of an enumeration type and their marks, declared once per type:
//     EnumExtension::Describe<Mode>({{Mode::Fast, "Fast", {std::make_shared<Label>("fast")}}, {Mode::Slow,
//     "Slow"}});
class EnumExtension {
public:
    template <class E>
    static void Describe(std::vector<EnumMember<E>> members) {
        std::lock_guard guard(Lock());
        Members<E>() = std::move(members);
    }

    // The first mark of the member that the value names; none for an unmarked member and for a value that
    // names no member (an undefined number or a combination of flags).
    template <class E>
    static std::shared_ptr<const EnumAttr> GetAttr(E value) {
        std::lock_guard guard(Lock());
        for (const EnumMember<E>& member : Members<E>()) {
            if (member.value == value) return member.marks.empty() ? nullptr : member.marks.front();
        }
        return nullptr;
    }

private:
    template <class E>
    static std::vector<EnumMember<E>>& Members() {
        static std::vector<EnumMember<E>> members;
        return members;
    }
    static std::mutex& Lock() {
        static std::mutex lock;
        return lock;
    }
};

}  // namespace Zyvo::Simulator::Util
