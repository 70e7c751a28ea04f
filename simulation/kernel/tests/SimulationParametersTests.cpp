/*
 * Checks how a parameter set is written to XML, read back and queried by type. SampleSet supplies
 * the input, Written and ReadBack carry a set to text and back through pugixml, and Items flattens
 * a set into one string so that order, keys and missing types are compared together. Hand-written
 * XML then shows what an empty or failing read leaves in a set that already has content. The last
 * tests cover the typed getters and the rules for adding and replacing.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/Exceptions.hpp"
#include "simulation/kernel/SimulationParameters.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using Zyvo::Simulator::Util::ParameterConfigItem;
using Zyvo::Simulator::Util::SimulationParameters;

namespace {

// The values are picked for their edge cases: the name and one value hold characters that XML must
// escape, one item has no type and one has an empty value.
SimulationParameters SampleSet() {
    SimulationParameters set;
    set.SetName("Line <1>");
    set.Add({"Speed", "float", "1.5"});
    set.Add({"Label", std::nullopt, "a & b"});
    set.Add({"Empty", "int", ""});
    return set;
}

// WriteXml fills the element it is given, so the caller creates it under the type's own name. The
// output uses two-space indents and has no XML declaration, and the golden file has to match that.
std::string Written(const SimulationParameters& set) {
    pugi::xml_document doc;
    set.WriteXml(doc.append_child(SimulationParameters::XmlTypeName));
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default | pugi::format_no_declaration);
    return out.str();
}

SimulationParameters ReadBack(const std::string& xml) {
    pugi::xml_document doc;
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function returning
    // void.
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    SimulationParameters set;
    set.ReadXml(doc.document_element());
    return set;
}

std::string Items(const SimulationParameters& set) {
    std::string text;
    // One item becomes "Speed=Speed|float|1.5;". The placeholder keeps a missing type apart from
    // an empty one.
    for (const auto& [key, item] : set.ParameterItems()) {
        text += key + "=" + item.ParameterName + "|" + item.ParameterType.value_or("<none>") + "|" +
                item.Value + ";";
    }
    return text;
}

}  // namespace

TEST(SimulationParameters, WrittenXmlMatchesGoldenLayout) {
    std::ifstream golden(std::string(ZYVO_SOURCE_DIR) +
                         "/simulation/kernel/tests/data/SimulationParameters.golden.xml");
    // Stops here if the file cannot be opened; otherwise the output would be compared with empty
    // text. The comparison is exact, down to white space and the final line end.
    ASSERT_TRUE(golden.good());
    std::stringstream expected;
    expected << golden.rdbuf();
    EXPECT_EQ(Written(SampleSet()), expected.str());
}

TEST(SimulationParameters, WriteThenReadGivesTheSameSet) {
    SimulationParameters original = SampleSet();
    SimulationParameters copy = ReadBack(Written(original));
    EXPECT_EQ(copy.Name(), original.Name());
    // The items come back in the order they were added, with the escaped "&" restored and the
    // missing type still missing.
    EXPECT_EQ(Items(copy), "Speed=Speed|float|1.5;Label=Label|<none>|a & b;Empty=Empty|int|;");

    SimulationParameters unnamed;  // a missing name travels as a nil-marked string
    unnamed.Add({"A", "bool", "True"});
    std::string xml = Written(unnamed);
    EXPECT_NE(xml.find("xsi:nil=\"true\""), std::string::npos);
    SimulationParameters back = ReadBack(xml);
    // The nil mark brings back a missing name, not an empty string.
    EXPECT_EQ(back.Name(), std::nullopt);
    EXPECT_EQ(Items(back), "A=A|bool|True;");
}

TEST(SimulationParameters, ReadingEdgeCases) {
    // An empty caller element changes nothing.
    SimulationParameters set = SampleSet();
    pugi::xml_document empty;
    empty.load_string("<SimulationParameters/>");
    set.ReadXml(empty.document_element());
    EXPECT_EQ(set.Name(), "Line <1>");
    EXPECT_EQ(set.ParameterItems().Count(), 3u);

    // Several items: the last one's name and parameters remain.
    const std::string two =
        "<P><item><name><string>first</string></"
        "name><value><SerializableDictionaryOfStringParameterConfigItem>"
        "<item><key><string>x</string></key><value><ParameterConfigItem><ParameterName>x</ParameterName>"
        "<Value>1</Value></ParameterConfigItem></value></item>"
        "</SerializableDictionaryOfStringParameterConfigItem></value></item>"
        "<item><name><string>second</string></name><value><SerializableDictionaryOfStringParameterConfigItem/"
        ">"
        "</value></item></P>";
    // The root is called P here and is accepted, so ReadXml does not insist on an element name.
    // The second item's dictionary is empty and replaces the first one's, so x is gone; nothing is
    // merged.
    SimulationParameters last = ReadBack(two);
    EXPECT_EQ(last.Name(), "second");
    EXPECT_EQ(last.ParameterItems().Count(), 0u);
}

TEST(SimulationParameters, MalformedXmlFailsAndKeepsWhatWasReadBefore) {
    struct Case {
        const char* xml;
        bool duplicate;  // argument error rather than a format error
    };
    // In order: an unknown child, an item without a name, a value holding the wrong element, a
    // dictionary entry without a value, and the key k given twice.
    const Case cases[] = {
        {"<P><thing/></P>", false},
        {"<P><item><value/></item></P>", false},
        {"<P><item><name><string>n</string></name><value><Other/></value></item></P>", false},
        {"<P><item><name><string>n</string></name><value><SerializableDictionaryOfStringParameterConfigItem>"
         "<item><key><string>k</string></key></item></SerializableDictionaryOfStringParameterConfigItem>"
         "</value></item></P>",
         false},
        {"<P><item><name><string>n</string></name><value><SerializableDictionaryOfStringParameterConfigItem>"
         "<item><key><string>k</string></key><value><ParameterConfigItem/></value></item>"
         "<item><key><string>k</string></key><value><ParameterConfigItem/></value></item>"
         "</SerializableDictionaryOfStringParameterConfigItem></value></item></P>",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        SimulationParameters set = SampleSet();
        if (c.duplicate) {
            EXPECT_THROW(set.ReadXml(doc.document_element()), Zyvo::ArgumentException);
        } else {
            EXPECT_THROW(set.ReadXml(doc.document_element()), Zyvo::FormatException);
        }
        // In the duplicate case the first k was read without trouble before the failure, yet it
        // must not show up in the set. Only the parameters are checked, not the name.
        EXPECT_EQ(set.ParameterItems().Count(), 3u);  // the old parameters stay
    }
}

TEST(SimulationParameters, TypedGetters) {
    Zyvo::Simulator::Testing::ScopedCapture capture;
    SimulationParameters set;
    // The spaces are part of the value: the getter skips them when parsing, but the log line
    // checked below shows them.
    set.Add({"i", "int", " -42 "});
    set.Add({"I", "INT", "7"});
    set.Add({"wrongCase", "Int", "7"});
    set.Add({"badInt", "int", "4.5"});
    set.Add({"b", "bool", "  fAlSe "});
    set.Add({"badBool", "BOOL", "yes"});
    set.Add({"f", "float", "1.5e3"});
    set.Add({"badFloat", "FLOAT", "abc"});

    std::int32_t i = -1;
    EXPECT_TRUE(set.GetIntValue("i", i));
    EXPECT_EQ(i, -42);
    EXPECT_TRUE(set.GetIntValue("I", i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(set.GetIntValue("wrongCase", i));
    // A type mismatch returns false and overwrites the output, here the 7 from the previous call,
    // with 0.
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(set.GetIntValue("absent", i));
    // With the right type but text that is not an integer, the getter throws instead of returning
    // false.
    EXPECT_THROW(set.GetIntValue("badInt", i), Zyvo::FormatException);

    bool b = false;
    EXPECT_FALSE(set.GetBooleanValue("absent", b));
    EXPECT_TRUE(b);  // the output starts true
    EXPECT_TRUE(set.GetBooleanValue("b", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(set.GetBooleanValue("i", b));
    EXPECT_THROW(set.GetBooleanValue("badBool", b), Zyvo::FormatException);

    float f = -1;
    EXPECT_TRUE(set.GetFloatValue("f", f));
    EXPECT_EQ(f, 1500.0f);
    // Floats differ from int and bool: text that cannot be parsed gives false and 0, with no
    // exception.
    EXPECT_FALSE(set.GetFloatValue("badFloat", f));
    EXPECT_EQ(f, 0.0f);

    EXPECT_TRUE(capture->Contains("Log", "Found i with value  -42 "));
    EXPECT_TRUE(capture->Contains("ErrorLog", "Expected type 'int' for wrongCase found Int"));
    EXPECT_TRUE(capture->Contains("ErrorLog", "Expected type 'bool' for i found int"));
    EXPECT_TRUE(capture->Contains("Log", "Found badFloat with value abc"));  // logged before the parse fails

    // Both start non-empty to show that a failed lookup clears them.
    std::string value = "x", type = "y";
    EXPECT_FALSE(set.GetValue("absent", value, type));
    EXPECT_EQ(value + type, "");
    EXPECT_TRUE(set.GetValue("wrongCase", value, type));
    EXPECT_EQ(value + "/" + type, "7/Int");
    // The string getter returns the raw text whatever the type, even where the bool getter throws.
    EXPECT_TRUE(set.GetStringValue("badBool", value));
    EXPECT_EQ(value, "yes");
}

TEST(SimulationParameters, AddSetAndPresence) {
    SimulationParameters set;
    set.Add({"a", "int", "1"});
    EXPECT_THROW(set.Add({"a", "int", "2"}), Zyvo::ArgumentException);
    // Unlike Add, this accepts an existing key and replaces both type and value; for an unknown
    // key it adds the item. Two calls on a set of one therefore give 2.
    set.SetVariableValue("a", "float", "2.5");
    set.SetVariableValue("b", "text", "");
    EXPECT_EQ(set.ParameterItems().Count(), 2u);
    EXPECT_EQ(set.GetParameter("a"), (ParameterConfigItem{"a", "float", "2.5"}));
    EXPECT_EQ(set.GetParameter("zzz"), std::nullopt);
    EXPECT_TRUE(set.ParameterHasValue("a"));
    // An empty value counts as no value, although the parameter itself is present.
    EXPECT_FALSE(set.ParameterHasValue("b"));
    EXPECT_TRUE(set.ContainsParameter("b"));
    EXPECT_FALSE(set.ParameterHasValue("zzz"));
}
