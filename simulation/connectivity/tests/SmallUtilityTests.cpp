#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/Exceptions.hpp"
#include "simulation/connectivity/util/DeepClone.hpp"
#include "simulation/connectivity/util/EnumExtension.hpp"
#include "simulation/connectivity/util/RegistryHelper.hpp"
#include "simulation/connectivity/util/StringUtil.hpp"

using namespace Zyvo::Utils;
namespace fs = std::filesystem;

namespace {
struct Node {
    int value = 0;
    std::string name;
    std::vector<std::shared_ptr<Node>> children;
    std::shared_ptr<Node> partner;
    std::map<std::string, std::optional<int>> tags;

    void CloneMembers(CloneContext& context) { context(children, partner); }
};

struct Shape : DeepCloneable {
    std::string kind = "shape";
    std::shared_ptr<Shape> next;
    std::shared_ptr<DeepCloneable> CloneObject(CloneContext& context) const override {
        return context.Make(*this);
    }
    void CloneMembers(CloneContext& context) { context(next); }
};

struct Circle : Shape {
    double radius = 1;
    std::shared_ptr<DeepCloneable> CloneObject(CloneContext& context) const override {
        return context.Make(*this);
    }
};

// Marked, but not as a polymorphic clonable: a derived object behind it cannot be copied through it.
struct Base {
    virtual ~Base() = default;
    void CloneMembers(CloneContext&) {}
};
struct Derived : Base {};
}  // namespace

TEST(DeepCloneTest, CopiesTheWholeGraphKeepingSharingAndCycles) {
    auto root = std::make_shared<Node>();
    root->value = 1;
    root->name = "root";
    auto shared = std::make_shared<Node>();
    shared->value = 2;
    shared->tags["a"] = 5;
    root->children = {shared, shared};
    shared->partner = root;  // a cycle

    auto copy = DeepClone::Clone(root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->name, "root");
    ASSERT_EQ(copy->children.size(), 2u);
    EXPECT_NE(copy->children[0], shared);
    EXPECT_EQ(copy->children[0], copy->children[1]);
    EXPECT_EQ(copy->children[0]->partner, copy);
    EXPECT_EQ(copy->children[0]->tags.at("a"), 5);
    shared->value = 9;
    EXPECT_EQ(copy->children[0]->value, 2);
    copy->children[0]->partner.reset();  // break the copy's cycle
    shared->partner.reset();
}

TEST(DeepCloneTest, PolymorphicGraphsAndTypesThatAreNotMarked) {
    auto circle = std::make_shared<Circle>();
    circle->radius = 3;
    std::shared_ptr<Shape> shape = circle;
    shape->next = std::make_shared<Shape>();
    auto copy = DeepClone::Clone(std::vector<std::shared_ptr<Shape>>{shape, shape});
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0], copy[1]);
    auto copied = std::dynamic_pointer_cast<Circle>(copy[0]);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->radius, 3);
    EXPECT_NE(copied->next, shape->next);
    EXPECT_EQ(copied->next->kind, "shape");

    std::shared_ptr<Base> unmarked = std::make_shared<Derived>();
    EXPECT_THROW(DeepClone::Clone(unmarked), SerializationException);
    EXPECT_EQ(DeepClone::Clone(std::string("text")), "text");
}

TEST(StringUtilTest, FlagsAndClockTimes) {
    EXPECT_TRUE(StringUtil::ParseYesNoToBool("yes"));
    EXPECT_TRUE(StringUtil::ParseYesNoToBool("Yellow"));
    EXPECT_FALSE(StringUtil::ParseYesNoToBool("no"));
    EXPECT_FALSE(StringUtil::ParseYesNoToBool(""));
    EXPECT_FALSE(StringUtil::ParseYesNoToBool(std::nullopt));
    EXPECT_FALSE(StringUtil::ParseNumberToBool("0"));
    EXPECT_FALSE(StringUtil::ParseNumberToBool("007"));
    EXPECT_FALSE(StringUtil::ParseNumberToBool(""));
    EXPECT_FALSE(StringUtil::ParseNumberToBool(std::nullopt));
    EXPECT_TRUE(StringUtil::ParseNumberToBool("1"));
    EXPECT_TRUE(StringUtil::ParseNumberToBool("-1"));

    struct Case {
        const char* text;
        double seconds;
    } cases[] = {{"1:02:03", 3723},  {"1:02:03 PM", 46923},
                 {"12:00:00 AM", 0}, {"12:30:00 PM", 45000},
                 {"5:30", 330},      {"45", 45},
                 {"x", 0},           {" 2 : 3 ", 123},
                 {"1:02:03.5", 3720}};
    for (const Case& c : cases) EXPECT_EQ(StringUtil::ParseTime(c.text), c.seconds) << c.text;
    try {
        StringUtil::ParseTime("1:2:3:4");
        FAIL();
    } catch (const Zyvo::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Wrong format for time");
    }
}

namespace {
enum class Mode { Fast = 1, Slow = 2, Both = 3, Unmarked = 4 };
struct Label : Zyvo::Simulator::Util::EnumAttr {
    explicit Label(std::string t) : text(std::move(t)) {}
    std::string text;
};
}  // namespace

TEST(EnumExtensionTest, FirstMarkOfTheNamedMember) {
    using Zyvo::Simulator::Util::EnumExtension;
    EnumExtension::Describe<Mode>(
        {{Mode::Fast, "Fast", {std::make_shared<Label>("fast"), std::make_shared<Label>("x")}},
         {Mode::Slow, "Slow", {std::make_shared<Label>("slow")}},
         {Mode::Unmarked, "Unmarked", {}}});
    auto fast = std::dynamic_pointer_cast<const Label>(EnumExtension::GetAttr(Mode::Fast));
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast->text, "fast");
    EXPECT_EQ(EnumExtension::GetAttr(Mode::Unmarked), nullptr);
    EXPECT_EQ(EnumExtension::GetAttr(Mode::Both), nullptr);
    EXPECT_EQ(EnumExtension::GetAttr(static_cast<Mode>(99)), nullptr);
}

TEST(RegistryHelperTest, FileBackedStoreCreatedOnFirstSave) {
    fs::path home = fs::temp_directory_path() / ("zyvo-settings-" + std::to_string(::getpid()));
    fs::remove_all(home);
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    std::string kept = previous ? previous : "";
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);

    EXPECT_EQ(RegistryHelper::SettingsFile(), home / "Software" / "Zyvo." / "Zyvo.Simulator.json");
    EXPECT_EQ(RegistryHelper::GetSetting("Speed", std::string("fast")), "fast");
    EXPECT_EQ(RegistryHelper::GetSetting("Speed"), "");
    RegistryHelper::SaveSetting("Speed", "slow");
    RegistryHelper::SaveSetting("Name", "line \"4\"");
    EXPECT_EQ(RegistryHelper::GetSetting("Speed", std::string("fast")), "slow");
    EXPECT_EQ(RegistryHelper::GetSetting("Name"), "line \"4\"");
    EXPECT_EQ(std::distance(fs::directory_iterator(RegistryHelper::SettingsFile().parent_path()),
                            fs::directory_iterator()),
              1);

    std::ofstream(RegistryHelper::SettingsFile()) << R"({"Speed": "slow", "Count": 3})";
    EXPECT_EQ(RegistryHelper::GetSetting("Count", std::string("d")), std::nullopt);
    // A file that does not hold settings is neither read nor overwritten.
    std::ofstream(RegistryHelper::SettingsFile()) << "not json";
    EXPECT_EQ(RegistryHelper::GetSetting("Speed", std::string("d")), "d");
    RegistryHelper::SaveSetting("Speed", "lost");
    std::ifstream in(RegistryHelper::SettingsFile());
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(content, "not json");

    if (previous) {
        ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_CONFIG_HOME");
    }
    fs::remove_all(home);
}
