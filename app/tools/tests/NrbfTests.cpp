/*
 * Tests the reading and writing of binary object graph streams, with input assembled byte by byte,
 * so that the reader is also tried on forms the writer never produces. A small chaining builder
 * makes the streams. They go through the graph reader, or through the scene graph serializer on
 * top of it, and one graph made in memory is written, read and written again. A table of broken
 * streams, each paired with part of its expected message, and a run over every possible truncation
 * check that bad input ends in a format error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/tools/NrbfReader.hpp"
#include "app/tools/NrbfWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "core/Exceptions.hpp"

using namespace Zyvo::Tools;
using namespace Zyvo::Tools::Nrbf;

namespace {

// Streams written out record by record.
struct Stream {
    // The stream so far. The methods append to it and return the builder, so a whole stream reads
    // as one chain in record order. Nothing is checked here, which is what lets the tests write
    // broken streams.
    std::vector<std::uint8_t> bytes;

    Stream& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Stream& I32(std::int32_t v) {
        // Lowest byte first: 1000 becomes E8 03 00 00. The cast to unsigned comes before the shift
        // so that negative values give their plain bit pattern, -1 being four FF bytes.
        for (int i = 0; i < 4; ++i) U8(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(const std::string& text) {
        // Holds for texts below 128 bytes. From there on the top bit of the length byte would say
        // that another length byte follows.
        U8(static_cast<std::uint8_t>(text.size()));  // short texts only: one length byte
        bytes.insert(bytes.end(), text.begin(), text.end());
        return *this;
    }
    // The defaults suit a stream whose first object has id 1. Tests pass another root or major
    // version to get a header that the reader must refuse.
    Stream& Header(std::int32_t root = 1, std::int32_t major = 1) {
        return U8(0).I32(root).I32(-1).I32(major).I32(0);
    }
    Stream& End() { return U8(11); }
};

// A graph in forms our writer does not use: class records without member types carrying boxed primitives,
// an object array for a list's items with a run of nulls, a class record inside an array, its class reused
// by a later record, references forward and back, a member the record class lacks, members it lacks.
std::vector<std::uint8_t> OtherForms() {
    // The type name carries its element class and library inside the text, so the list is
    // recognised by name even though its class record names no library.
    const std::string list = "System.Collections.Generic.List`1[[GOSerialized, Lib]]";
    Stream s;
    s.Header().U8(12).I32(2).Str("Lib");
    // Object 1 is the root named by the header. Its record lists two member names but no types, so
    // each value that follows must say for itself what it is.
    s.U8(3).I32(1).Str("SerializeRoot").I32(2).Str("_Roots").Str("_extra").I32(2);
    s.U8(9).I32(3);        // _Roots: forward
    s.U8(8).U8(8).I32(7);  // _extra: a boxed Int32, skipped
    s.U8(2).I32(3).Str(list).I32(2).Str("_items").Str("_size");
    s.U8(9).I32(4);
    // The list's size, 2, is smaller than its array of four slots. The size decides how many items
    // are read.
    s.U8(8).U8(8).I32(2);
    s.U8(16).I32(4).I32(4);  // four slots, two used
    // Slot 0 points forward to object 5, which is not written until after the array has ended.
    s.U8(9).I32(5);
    // Slot 1 is written in place as object 6. This record does give its member types, so the
    // values after it are a string record and then a bare byte for the flag.
    s.U8(5).I32(6).Str("GOSerialized").I32(2).Str("_name").Str("_isActive").U8(1).U8(0).U8(1).I32(2);
    s.U8(6).I32(7).Str("inline").U8(1);
    // One run of two nulls fills slots 2 and 3 and completes the array.
    s.U8(13).U8(2);
    // Holds no names or types of its own: it borrows them from object 6, so that object has to
    // come earlier in the stream. Its flag is 0 where object 6 has 1, which lets the test tell the
    // two apart.
    s.U8(1).I32(5).I32(6).U8(9).I32(7).U8(0);  // the class of object 6 again; the string by reference
    return s.End().bytes;
}

}  // namespace

// Reads the hand-made stream through the serializer, so both the record forms and the mapping onto
// the scene graph types are covered.
TEST(Nrbf, ReadsTheRecordFormsOfOtherWriters) {
    SerializeRoot root = SceneGraphSerializer::Read(OtherForms());
    ASSERT_EQ(root._Roots.size(), 2u);
    // The order follows the array slots, not the stream. This is object 5, though it is written
    // after object 6.
    const GOSerialized& first = root._Roots[0];
    EXPECT_EQ(first._name, "inline");
    EXPECT_FALSE(first._isActive);
    // Lacking members read as zero, not as a new node's defaults.
    EXPECT_EQ(first._meshIndex, 0);
    EXPECT_EQ(first._iD, 0);
    EXPECT_EQ(first._transSca, SerializableVector3(0, 0, 0));
    EXPECT_FALSE(first._uniqueIdentifier.has_value());
    EXPECT_TRUE(first._children.empty());
    // Object 6, which holds the string itself. The other node got the same text through a
    // reference.
    EXPECT_EQ(root._Roots[1]._name, "inline");
    EXPECT_TRUE(root._Roots[1]._isActive);
    EXPECT_TRUE(root._materialDic.empty()) << "a lacking dictionary reads as empty";
}

// Builds one graph that holds many value and array forms, writes it, reads it back and compares
// the two.
TEST(Nrbf, WritesAndReadsEveryShapeOfGraph) {
    GraphBuilder b;
    std::int32_t shared = b.String("shared");
    // Twelve bytes for six 16-bit numbers, 1 to 6, low byte first. They are given the shape 2 by 3
    // further down.
    auto grid = std::make_shared<const std::vector<std::uint8_t>>(
        std::vector<std::uint8_t>{1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0});
    std::int32_t primitives = b.PrimitiveArray(PrimitiveType::Int16, grid);
    // 306 slots, null unless set below. The first run of 300 nulls is too long for a count held in
    // one byte, the second covers slots 301 to 303, and no null stands between slots 304 and 305.
    std::vector<Value> slots(300 + 3 + 1 + 2);
    slots[300] = Value::Ref(shared);
    slots[304] = Value::Ref(shared);
    slots[305] = Value::Int32(5);
    std::int32_t objects = b.Array(MemberType{}, slots);
    std::int32_t strings =
        b.Array(MemberType::String(), {Value::Ref(b.String("a")), Value::Null(), Value::Ref(shared)});
    // The values handed to ClassObject below must come in the order of these members, since they
    // are matched by position.
    std::int32_t cls = b.Class("Holder", "Some.Library",
                               {{"grid", MemberType::PrimitiveArray(PrimitiveType::Int16)},
                                {"objects", MemberType{}},
                                {"strings", {BinaryType::StringArray, PrimitiveType::Int32, {}, {}}},
                                {"letter", MemberType::Primitive(PrimitiveType::Char)},
                                {"amount", MemberType::Primitive(PrimitiveType::Decimal)},
                                {"name", MemberType::String()}});
    // The character is packed into the value with its first byte lowest, so 0xA4C3 stands for the
    // bytes C3 A4. The decimal's 0 is not an amount but an index into the graph's list of decimal
    // texts.
    b.SetRoot(b.ClassObject(cls, {Value::Ref(primitives), Value::Ref(objects), Value::Ref(strings),
                                  Value::Of(PrimitiveType::Char, 0xA4C3),
                                  Value::Of(PrimitiveType::Decimal, 0), Value::Ref(shared)}));
    Graph source = b.Take();
    // Changes the finished graph directly: the array becomes two-dimensional, and 2 times 3 must
    // equal its six elements. The id that the builder returned serves as the index into `objects`.
    source.objects[static_cast<std::size_t>(primitives)].lengths = {2, 3};
    // The first entry, so it gets index 0, which the "amount" member already refers to.
    source.decimals.push_back("12.50");

    std::vector<std::uint8_t> bytes = WriteGraph(source);
    Graph read = ReadGraph(bytes);
    // Equal bytes show that reading loses nothing that was written, but not that the first write
    // was complete. The checks below compare what was read with the values put in.
    EXPECT_EQ(WriteGraph(read), bytes) << "written again, the same stream";

    const Object& holder = read.At(read.root);
    const ClassInfo& info = read.ClassOf(holder);
    EXPECT_EQ(info.name, "Holder");
    EXPECT_EQ(info.library, "Some.Library");
    const Object& gridRead = read.At(holder.values[0].object);
    EXPECT_EQ(gridRead.lengths, (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(*gridRead.data, *grid);
    const Object& objectsRead = read.At(holder.values[1].object);
    ASSERT_EQ(objectsRead.values.size(), 306u);
    EXPECT_TRUE(objectsRead.values[0].IsNull());
    EXPECT_EQ(read.At(objectsRead.values[300].object).text, "shared");
    // Both slots hold the same object reference, so the string was not duplicated on the way. The
    // last check finds the "name" member pointing to it too.
    EXPECT_EQ(objectsRead.values[300], objectsRead.values[304]) << "one string, referenced twice";
    EXPECT_EQ(objectsRead.values[305].AsInt32(), 5);
    EXPECT_EQ(read.At(holder.values[2].object).elementType.binaryType, BinaryType::String);
    EXPECT_EQ(holder.values[3].bits, 0xA4C3u) << "the UTF-8 bytes of one character";
    // Kept as text, so the trailing zero survives.
    EXPECT_EQ(read.decimals.at(holder.values[4].bits), "12.50");
    EXPECT_EQ(holder.values[5], objectsRead.values[300]);
}

// One broken stream. `bytes` is a function, so the stream is built when its test runs, and
// `message` needs to be just a part of the error text. `limits` comes last with a default, so most
// cases can leave it out.
struct MalformedStream {
    const char* name;
    std::function<std::vector<std::uint8_t>()> bytes;
    const char* message;
    Limits limits = {};
};

// GoogleTest finds this by argument type, so it has to stay in the same namespace as
// MalformedStream. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const MalformedStream& c, std::ostream* out) { *out << c.name; }

class MalformedStreams : public testing::TestWithParam<MalformedStream> {};

TEST_P(MalformedStreams, FailWithAClearError) {
    const MalformedStream& c = GetParam();
    // A try block instead of EXPECT_THROW, because the message is checked too. Reaching FAIL means
    // the stream was accepted, and an exception of another type escapes and fails the test as
    // well.
    try {
        ReadGraph(c.bytes(), c.limits);
        FAIL() << "read without error";
    } catch (const Zyvo::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

namespace {

// A chain of `depth` objects, each one written inside the single member of the one before, with a
// null closing the innermost. Nested(3) gives objects 1, 2 and 3, with the null in object 3.
std::vector<std::uint8_t> Nested(int depth) {
    Stream s;
    // The library id is far above the object ids, which count up from 1, so the two can never
    // meet.
    s.Header().U8(12).I32(1000000).Str("Lib");
    s.U8(5).I32(1).Str("S").I32(1).Str("s").U8(4).Str("S").I32(1000000).I32(1000000);
    // Starts at 2 because object 1 is the full class record above. The others reuse its class by
    // id.
    for (int i = 2; i <= depth; ++i) s.U8(1).I32(i).I32(1);
    return s.U8(10).End().bytes;
}

}  // namespace

// Case names become test names, so they must be unique and made of letters and digits. Sizes are
// picked to hit one check: 3,000,000 slots stay under the cap of 4,000,000 values, so that array
// fails for lack of bytes, while in TooManySlots the null run fits its array exactly and only the
// cap can stop it. TooManyObjects lowers the object limit to 1, so its second string is one too
// many.
INSTANTIATE_TEST_SUITE_P(
    Nrbf, MalformedStreams,
    testing::Values(
        MalformedStream{"Empty", [] { return std::vector<std::uint8_t>{}; }, "ends inside a record"},
        MalformedStream{"NoHeader", [] { return Stream().U8(12).I32(1).Str("L").End().bytes; },
                        "does not start with a stream header"},
        MalformedStream{"Version", [] { return Stream().Header(1, 2).End().bytes; }, "has version 2.0"},
        MalformedStream{"UnknownRecord", [] { return Stream().Header().U8(99).bytes; },
                        "record of type 99 where an object must stand"},
        MalformedStream{"NoEndRecord", [] { return Stream().Header().U8(6).I32(1).Str("x").bytes; },
                        "ends inside a record"},
        MalformedStream{"StringPastEnd", [] { return Stream().Header().U8(6).I32(1).U8(100).U8('a').bytes; },
                        "string of 100 bytes past its end"},
        MalformedStream{"LongLength",
                        [] {
                            // A length byte with its top bit set asks for another one. All five
                            // bytes here do so, which makes the sixth one too many, whatever its
                            // value.
                            return Stream()
                                .Header()
                                .U8(6)
                                .I32(1)
                                .U8(0xFF)
                                .U8(0xFF)
                                .U8(0xFF)
                                .U8(0xFF)
                                .U8(0xFF)
                                .U8(1)
                                .bytes;
                        },
                        "string length longer than five bytes"},
        MalformedStream{"HugeMemberCount",
                        [] { return Stream().Header().U8(4).I32(1).Str("C").I32(1000000).bytes; },
                        "member count of 1000000, more than the stream holds"},
        MalformedStream{"NegativeMemberCount",
                        [] { return Stream().Header().U8(4).I32(1).Str("C").I32(-1).bytes; },
                        "negative member count -1"},
        MalformedStream{"MemberTwice",
                        [] {
                            // Both members get a value and the stream ends properly, so the
                            // repeated name is the one thing to object to.
                            return Stream()
                                .Header()
                                .U8(2)
                                .I32(1)
                                .Str("C")
                                .I32(2)
                                .Str("a")
                                .Str("a")
                                .U8(10)
                                .U8(10)
                                .End()
                                .bytes;
                        },
                        "names the member 'a' of 'C' twice"},
        MalformedStream{"UndefinedLibrary",
                        [] { return Stream().Header().U8(3).I32(1).Str("C").I32(0).I32(9).End().bytes; },
                        "names library 9, which has not been read"},
        MalformedStream{"UnknownClassMetadata",
                        [] { return Stream().Header().U8(1).I32(1).I32(77).End().bytes; },
                        "refers to the class of object 77"},
        MalformedStream{
            "IdTwice",
            [] { return Stream().Header().U8(6).I32(1).Str("a").U8(6).I32(1).Str("b").End().bytes; },
            "gives the id 1 to two objects"},
        MalformedStream{"DanglingReference",
                        [] { return Stream().Header().U8(16).I32(1).I32(1).U8(9).I32(42).End().bytes; },
                        "refers to object 42, which the stream does not hold"},
        MalformedStream{
            "RootNotFirst",
            [] { return Stream().Header(2).U8(6).I32(1).Str("a").U8(6).I32(2).Str("b").End().bytes; },
            "names root object 2, but starts with object 1"},
        MalformedStream{"ArrayLongerThanTheStream",
                        [] { return Stream().Header().U8(16).I32(1).I32(3'000'000).U8(10).U8(10).bytes; },
                        "ends inside a record"},
        MalformedStream{"MissingRoot", [] { return Stream().Header(5).U8(6).I32(1).Str("a").End().bytes; },
                        "names root object 5"},
        MalformedStream{"PrimitiveArrayPastEnd",
                        [] { return Stream().Header().U8(15).I32(1).I32(1000).U8(8).I32(0).End().bytes; },
                        "array longer than the stream holds"},
        MalformedStream{"NullsPastArray",
                        [] { return Stream().Header().U8(16).I32(1).I32(2).U8(13).U8(5).End().bytes; },
                        "run of nulls past the end of its array"},
        MalformedStream{"ZeroNulls",
                        [] { return Stream().Header().U8(16).I32(1).I32(2).U8(13).U8(0).End().bytes; },
                        "run of zero nulls"},
        MalformedStream{
            "TooManySlots",
            [] { return Stream().Header().U8(16).I32(1).I32(0x7FFFFFFF).U8(14).I32(0x7FFFFFFF).End().bytes; },
            "holds more than 4000000 values"},
        MalformedStream{
            "TooManyObjects",
            [] { return Stream().Header().U8(6).I32(1).Str("a").U8(6).I32(2).Str("b").End().bytes; },
            "holds more than 1 objects", Limits{1000, 1, 16'000'000}},
        MalformedStream{"DeepNesting", [] { return Nested(1100); }, "nests objects deeper than 1000"},
        MalformedStream{"RankZero", [] { return Stream().Header().U8(7).I32(1).U8(0).I32(0).End().bytes; },
                        "array of rank 0"},
        MalformedStream{
            "StringAsPrimitive",
            [] { return Stream().Header().U8(4).I32(1).Str("C").I32(1).Str("a").U8(0).U8(18).End().bytes; },
            "names String where a primitive value type must stand"},
        MalformedStream{"NullForPrimitiveMember",
                        [] {
                            // The first member may be null but the second is a primitive. The run
                            // of two nulls covers both, so the reader has to check each member
                            // that a run spans, not just the one where it starts.
                            return Stream()
                                .Header()
                                .U8(4)
                                .I32(1)
                                .Str("C")
                                .I32(2)
                                .Str("a")
                                .Str("b")
                                .U8(1)
                                .U8(0)
                                .U8(8)
                                .U8(13)
                                .U8(2)
                                .End()
                                .bytes;
                        },
                        "has a null for a primitive member"},
        MalformedStream{"ReferenceAtTop", [] { return Stream().Header().U8(9).I32(1).End().bytes; },
                        "record of type 9 where an object must stand"}),
    [](const testing::TestParamInfo<MalformedStream>& info) { return std::string(info.param.name); });

// The counterpart to the DeepNesting case: a depth of exactly 1000 is still accepted. The count
// also shows that neither the library nor the closing null is stored as an object.
TEST(Nrbf, NestingWithinTheLimitReads) {
    Graph graph = ReadGraph(Nested(1000));
    EXPECT_EQ(graph.objects.size(), 1000u);
}

// A different exception from the malformed cases: the reader knows this form and declines it,
// instead of reporting a damaged stream.
TEST(Nrbf, ArraysOfVariableLengthPrimitivesAreRefused) {
    EXPECT_THROW(ReadGraph(Stream().Header().U8(15).I32(1).I32(1).U8(3).U8('a').End().bytes),
                 Zyvo::NotSupportedException);
}

// Cuts the stream at every length from 0 to one byte short of the whole. The last cut drops
// nothing but the end record, so a stream whose objects are all complete must still be refused
// without it.
TEST(Nrbf, EveryTruncationOfAStreamFailsCleanly) {
    std::vector<std::uint8_t> whole = OtherForms();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::vector<std::uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(ReadGraph(part), Zyvo::FormatException) << "cut at " << length;
    }
}
