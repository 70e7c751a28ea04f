// Write, read back, compare: random trees of the work directive and work alert classes, and shallow trees of
// every class of the model.

#include <gtest/gtest.h>

#include <random>

#include "isa95/b2mml/Json.hpp"
#include "isa95/b2mml/generated/WorkAlert.hpp"
#include "isa95/b2mml/generated/WorkDefinition.hpp"

namespace Zyvo::Isa95::B2MML::v0600 {
namespace {

// Fills objects through their descriptions with random members, as a reader could have produced them: a value
// guarded by a presence flag keeps its default while the flag is false, and items of any class are JSON
// texts.
class TreeMaker {
public:
    // The seed fixes the whole sequence of choices, so a failing tree can be made again. The depth
    // limit is what ends the recursion for classes that contain themselves, directly or through
    // others.
    TreeMaker(std::uint64_t seed, int maxDepth) : _random(seed), _maxDepth(maxDepth) {}

    // Starts at the class itself and climbs to its bases, giving each member an even chance of
    // being set. The object must really be of objectClass, because the fields are reached through
    // untyped pointers.
    void Fill(const ClassInfo& objectClass, void* object, int depth) {
        void* part = object;
        for (const ClassInfo* level = &objectClass; level != nullptr; level = level->Base) {
            for (const MemberInfo& m : level->Members) {
                // Flags are set with their partner.
                if (m.Kind == MemberKind::Derived || m.Kind == MemberKind::PresenceFlag) continue;
                // The level goes along because a presence flag is an index into the member list of
                // that same class.
                if (Chance(0.5)) Member(*level, m, part, depth);
            }
            // The members of a base expect a pointer to the base part, so the pointer moves up
            // together with the level. The last level has no base to convert to.
            if (level->Base) part = level->ToBase(part);
        }
    }

private:
    bool Chance(double p) { return std::bernoulli_distribution(p)(_random); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

    // The length counts pieces, not characters, and 0 gives an empty text. Quotes, backslashes and
    // control characters force the writer to escape, and each multi-byte UTF-8 sequence is added
    // whole, so no text holds half a character.
    std::string Text() {
        static const std::string_view pieces[] = {
            "a",
            "Z",
            "7",
            " ",
            "-",
            "_",
            "\"",
            "'",
            "\\",
            "/",
            "\n",
            "\t",
            "\x01",
            "\x1f",
            "\xC3\xA9",
            "\xE6\xBC\xA2",
            "\xF0\x9F\x98\x80",
            "\xE2\x80\xA8",
            "\xC2\x85",
            "{",
            "]",
            ":",
            ",",
            "uID",
            "null",
            "true",
            "0.5",
        };
        std::string text;
        int length = Between(0, 12);
        for (int i = 0; i < length; ++i) text += pieces[Between(0, std::size(pieces) - 1)];
        return text;
    }

    // Builds the text digit by digit, so trailing zeros occur too: a minus, 42 and the digits 070
    // give "-42.070". The result is dereferenced at once, which relies on Parse accepting every
    // text of this form.
    Decimal Number() {
        std::string text = Chance(0.3) ? "-" : "";
        text += std::to_string(Between(0, 999999));
        if (Chance(0.6)) {
            text += ".";
            int digits = Between(1, 28);
            for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + Between(0, 9));
        }
        return *Decimal::Parse(text);
    }

    DateTime Time() {
        std::int64_t ticks = std::uniform_int_distribution<std::int64_t>(0, DateTime::MaxTicks)(_random);
        auto kind = static_cast<DateTimeKind>(Between(0, 2));
        int digits = Between(-1, 7);
        if (digits >= 0) {
            // For 3 digits the loop runs four times and unit becomes 10000, so 12345678 ticks are
            // cut to 12340000. With 7 digits unit stays 1 and nothing is cut; with -1 this block
            // is skipped and the ticks stay as drawn.
            std::int64_t unit = 1;
            for (int i = digits; i < 7; ++i) unit *= 10;
            ticks -= ticks % unit;  // what `digits` fraction digits can say
        }
        return *DateTime::FromTicks(ticks, kind, kind == DateTimeKind::Offset ? Between(-840, 840) : 0,
                                    digits);
    }

    // Arrays and objects call this again one level deeper. Past depth 2 only cases 0 to 3 can be
    // drawn, all of them scalars, so the nesting ends.
    std::string Json(int depth) {
        switch (Between(0, depth > 2 ? 3 : 5)) {
            case 0:
                return std::to_string(Between(-5, 5));
            case 1:
                return Chance(0.5) ? "true" : "false";
            case 2: {
                std::string text;
                text.push_back('"');
                text += Chance(0.5) ? "x" : "\\u00e9";
                text.push_back('"');
                return text;
            }
            case 3:
                return "1.25e2";
            case 4: {
                std::string text(1, '[');
                text.append(Json(depth + 1)).append(",").append(Json(depth + 1)).append("]");
                return text;
            }
            default: {
                // A null member is left out, as from an object of a class.
                std::string text("{\"a\":");
                text.append(Json(depth + 1)).append(Chance(0.5) ? ",\"b\":[]}" : ",\"b\":[],\"n\":null}");
                return text;
            }
        }
    }

    // The casts below trust m.Value to name the real type of the field; a description that
    // disagrees with the class would write through a wrong pointer type.
    void Member(const ClassInfo& level, const MemberInfo& m, void* part, int depth) {
        void* field = m.Field(part);
        // A negative index means the member has no flag. Otherwise the flag is written even when
        // it is false, and the value is touched only when it is true.
        if (m.PresenceFlag >= 0) {
            bool present = Chance(0.5);
            *static_cast<bool*>(level.Members[static_cast<std::size_t>(m.PresenceFlag)].Field(part)) =
                present;
            if (!present) return;
        }
        bool deeper = depth < _maxDepth;
        switch (m.Value) {
            case ValueKind::Object:
                if (m.IsList()) {
                    // The list is set up before its items are counted, so at the depth limit the
                    // member is an empty list and not one that was left out.
                    m.Class->ListOperations->AssignEmpty(field);
                    int count = deeper ? Between(0, 3) : 0;
                    // Each new item is filled before the next Append, so a list that moves its
                    // items while growing cannot leave a stale pointer in use.
                    for (int i = 0; i < count; ++i)
                        Fill(*m.Class, m.Class->ListOperations->Append(field), depth + 1);
                } else if (deeper) {
                    // At the depth limit a single object stays unset, as there is no empty form to
                    // fall back on as with a list.
                    Fill(*m.Class, m.Class->BoxOperations->Emplace(field), depth + 1);
                }
                break;
            case ValueKind::Text:
            case ValueKind::ForeignElement:
                if (m.IsList()) {
                    auto& items = static_cast<List<std::string>*>(field)->emplace();
                    for (int i = Between(0, 3); i > 0; --i) items.push_back(Text());
                } else {
                    *static_cast<std::optional<std::string>*>(field) = Text();
                }
                break;
            case ValueKind::AnyItem: {
                auto& items = static_cast<List<AnyItem>*>(field)->emplace();
                for (int i = Between(0, 2); i > 0; --i) items.push_back(AnyItem::FromJson(Json(0)));
                break;
            }
            case ValueKind::Boolean:
                *static_cast<bool*>(field) = Chance(0.5);
                break;
            case ValueKind::ResponseCode:
                *static_cast<TransResponseCodeType*>(field) =
                    Chance(0.5) ? TransResponseCodeType::OnError : TransResponseCodeType::Always;
                break;
            case ValueKind::Decimal:
                *static_cast<Decimal*>(field) = Number();
                break;
            case ValueKind::DateTime:
                *static_cast<DateTime*>(field) = Time();
                break;
        }
    }

    std::mt19937_64 _random;
    int _maxDepth;
};

// Writes, reads back into a new object of the class and compares; the text of a failure.
std::string RoundTrip(const ClassInfo& c, const void* object) {
    // This first text is the reference for the second writing below and is quoted in the failure
    // messages.
    std::string text = WriteJson(c, object);
    void* copy = c.Ops->New();
    auto read = ReadJson(text, c, copy);
    // Stays empty when the round trip succeeds, which is what the callers compare against.
    std::string failure;
    if (!read) {
        failure = read.error().ToString() + "\n" + text;
    } else if (!c.Ops->Equal(object, copy)) {
        failure = "read back differently:\n" + text + "\nread back and written:\n" + WriteJson(c, copy);
    } else if (WriteJson(c, copy) != text) {
        // Two objects may count as equal and still be written differently, so the texts are
        // compared as well.
        failure = "written differently after reading back";
    }
    // The copy is held as a plain void pointer, so only the operations of its class can destroy
    // it. All outcomes pass through here, after the messages that still need the copy are built.
    c.Ops->Delete(copy);
    return failure;
}

template <class T>
void RoundTripRandomTrees(std::uint64_t seed, int trees, int depth) {
    // One maker serves all trees, so tree 7 depends on the random draws of trees 0 to 6; to repeat
    // it, run from the start with the same seed.
    TreeMaker maker(seed, depth);
    for (int i = 0; i < trees; ++i) {
        T tree;
        maker.Fill(ClassOf<T>(), &tree, 0);
        std::string failure = RoundTrip(ClassOf<T>(), &tree);
        // ASSERT_EQ leaves this function at the first failing tree, which is why it must return
        // void.
        ASSERT_EQ(failure, "") << "tree " << i << " of seed " << seed;
    }
}

TEST(JsonRoundTrip, RandomWorkDirectives) { RoundTripRandomTrees<WorkDirectiveType>(20240501, 150, 6); }

TEST(JsonRoundTrip, RandomWorkAlerts) { RoundTripRandomTrees<WorkAlertType>(815, 150, 5); }

// Small depth and three trees per class keep the run short while every described class is created,
// filled, written and read at least once.
TEST(JsonRoundTrip, EveryClassOfTheModel) {
    TreeMaker maker(4711, 2);
    for (const ClassInfo* c : AllClasses()) {
        for (int i = 0; i < 3; ++i) {
            void* tree = c->Ops->New();
            maker.Fill(*c, tree, 0);
            std::string failure = RoundTrip(*c, tree);
            // Deleted before the assertion, since a failing ASSERT_EQ returns from the test and
            // would leak the tree.
            c->Ops->Delete(tree);
            ASSERT_EQ(failure, "") << c->Name;
        }
    }
}

}  // namespace
}  // namespace Zyvo::Isa95::B2MML::v0600
