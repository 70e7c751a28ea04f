/*
 * Sends scene graphs through their serialized form and back, and checks that faulty graphs are
 * refused with a message that names the fault. Valid cases write a SerializeRoot and read it
 * again; faulty ones turn it into a Graph, edit its records in place, write that and read the
 * result, so the reader meets data that plain writing would not give it. Records refer to one
 * another by index into graph.objects. A list is a record whose _items refers to an array record
 * and whose _size gives the number of entries in use, so reaching an entry takes two hops.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ModelFixtures.hpp"
#include "app/tools/NrbfWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "core/Exceptions.hpp"

using namespace Zyvo::Tools;
using namespace Zyvo::Tools::Nrbf;
using ModelFixtures::TinyRoot;

namespace {

// Returns indices in the order the records were added, which callers rely on when they take the
// last match or the second. Names match by prefix, so a generic class is found without spelling
// out its type arguments. The kind is tested first because only class records are looked up
// through ClassOf here.
std::vector<std::int32_t> OfClass(const Graph& graph, std::string_view name) {
    std::vector<std::int32_t> found;
    for (std::size_t i = 0; i < graph.objects.size(); ++i) {
        const Object& object = graph.objects[i];
        if (object.kind == Object::Kind::Class && graph.ClassOf(object).name.starts_with(name)) {
            found.push_back(static_cast<std::int32_t>(i));
        }
    }
    return found;
}
// Gives a reference into the record, so assigning to it edits the graph; it holds until that
// record's values are resized. For an unknown member the EXPECT names it without stopping, and
// then the index -1, cast to an unsigned size, makes at() throw.
Value& MemberOf(Graph& graph, std::int32_t object, std::string_view member) {
    Object& o = graph.objects.at(static_cast<std::size_t>(object));
    int index = graph.ClassOf(o).MemberIndex(member);
    EXPECT_GE(index, 0) << member;
    return o.values.at(static_cast<std::size_t>(index));
}
// Follows a member that refers to another record and returns that record's index.
std::int32_t Target(Graph& graph, std::int32_t object, std::string_view member) {
    return MemberOf(graph, object, member).object;
}
// The top node of TinyRoot (records are added leaves first).
std::int32_t Box(const Graph& graph) { return OfClass(graph, "GOSerialized").back(); }
// Drops a member from the class and from its instances alike. Names, types and values are parallel
// lists matched by index, so removing an entry from one alone would shift the later members
// against each other. Here the class name must match in full, and a class without the member is
// left as it is.
void RemoveMember(Graph& graph, std::string_view className, std::string_view member) {
    for (std::size_t c = 0; c < graph.classes.size(); ++c) {
        ClassInfo& info = graph.classes[c];
        int index = info.MemberIndex(member);
        if (info.name != className || index < 0) continue;
        info.memberNames.erase(info.memberNames.begin() + index);
        info.memberTypes.erase(info.memberTypes.begin() + index);
        for (Object& object : graph.objects) {
            if (object.kind == Object::Kind::Class && object.classIndex == static_cast<std::int32_t>(c)) {
                object.values.erase(object.values.begin() + index);
            }
        }
    }
}

// Adds a second material under key 1, so that the map has two entries for the cases about shared
// arrays, repeated keys and missing values.
SerializeRoot TwoMaterials() {
    SerializeRoot root = TinyRoot();
    SerializableCollabMaterial blue;
    blue._matName = "Blue";
    root._materialDic.emplace(1, blue);
    return root;
}

// The edited graph is written to bytes and read from those, so an edit has to leave a graph that
// WriteGraph can still write; the fault is meant to surface in Read.
SerializeRoot ReadEdited(const SerializeRoot& root, const std::function<void(Graph&)>& edit,
                         const Limits& limits = {}) {
    Graph graph = SceneGraphSerializer::ToGraph(root);
    edit(graph);
    return SceneGraphSerializer::Read(WriteGraph(graph), limits);
}

// One faulty graph: the name becomes part of the test's name, edit brings the fault in, and
// message is a piece of the error text that must appear.
struct BadGraph {
    const char* name;
    std::function<void(Graph&)> edit;
    const char* message;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const BadGraph& c, std::ostream* out) { *out << c.name; }

class BadGraphs : public testing::TestWithParam<BadGraph> {};

}  // namespace

TEST(SceneGraph, WrittenGraphReadsBackEqual) {
    SerializeRoot root = TwoMaterials();
    root._IPObjects.push_back({});
    root._IPObjects[0]._name = "Screen";
    root._IPObjects[0]._videoByteArr =
        std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
    // An array that is present but empty, as opposed to a null pointer; the two must stay distinct
    // after reading.
    root._insideTextureByteArr = std::make_shared<const std::vector<std::uint8_t>>();
    SerializeRoot read = SceneGraphSerializer::Read(SceneGraphSerializer::Write(root));
    // Comparing the written bytes covers the whole graph, including the parts whose arrays compare
    // by identity and so could not be compared with == after a read.
    EXPECT_EQ(SceneGraphSerializer::Write(read), SceneGraphSerializer::Write(root));
    EXPECT_EQ(read._Roots, root._Roots);
    EXPECT_EQ(read._nestedObjectInformationDicList, root._nestedObjectInformationDicList);
    EXPECT_EQ(read._POIObjects, root._POIObjects);
    EXPECT_EQ(read._materialDic, root._materialDic) << "no textures, so nothing compared by identity";
    EXPECT_EQ(*read._IPObjects[0]._videoByteArr, *root._IPObjects[0]._videoByteArr);
    ASSERT_NE(read._insideTextureByteArr, nullptr) << "an empty array is not null";
    EXPECT_TRUE(read._insideTextureByteArr->empty());
}

TEST(SceneGraph, SharedTextureArraysStayOneArray) {
    SerializeRoot root = TwoMaterials();
    auto png = std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{9, 8, 7});
    // Keys 0 and 1 share one array, while key 2, created here by operator[], gets a copy with the
    // same three bytes. Reading has to keep that difference.
    root._materialDic[0]._mainTexByteArr = png;
    root._materialDic[1]._mainTexByteArr = png;
    root._materialDic[2]._mainTexByteArr = std::make_shared<const std::vector<std::uint8_t>>(*png);
    SerializeRoot read = SceneGraphSerializer::Read(SceneGraphSerializer::Write(root));
    const auto& materials = read._materialDic;
    // Compares the pointers, not the bytes: one stored array must come back as one object.
    EXPECT_EQ(materials.at(0)._mainTexByteArr, materials.at(1)._mainTexByteArr);
    EXPECT_TRUE(materials.at(0) == materials.at(1)) << "one array: equal";
    EXPECT_FALSE(materials.at(0) == materials.at(2)) << "equal values, separately stored arrays: unequal";
    EXPECT_EQ(*materials.at(2)._mainTexByteArr, *png);
}

TEST(SceneGraph, LackingMembersReadAsZeroAndUnknownOnesAreSkipped) {
    SerializeRoot read = ReadEdited(TinyRoot(), [](Graph& graph) {
        RemoveMember(graph, "GOSerialized", "_meshIndex");
        RemoveMember(graph, "GOSerialized", "_children");
        // Without _Roots the reader has no way to the nodes, so this first read shows only that
        // the root copes with a lacking and an unknown member. The second read below keeps _Roots
        // to look at the node itself.
        RemoveMember(graph, "SerializeRoot", "_Roots");
        // A member the record class does not have.
        std::int32_t root = graph.root;
        // Name, type and value are appended together to keep the three lists the same length.
        graph.classes[static_cast<std::size_t>(graph.At(root).classIndex)].memberNames.push_back("_later");
        graph.classes[static_cast<std::size_t>(graph.At(root).classIndex)].memberTypes.push_back(
            MemberType::Primitive(PrimitiveType::Double));
        graph.objects[static_cast<std::size_t>(root)].values.push_back(Value::Of(PrimitiveType::Double, 0));
    });
    EXPECT_TRUE(read._Roots.empty());
    EXPECT_EQ(read._POIObjects, TinyRoot()._POIObjects);

    read = ReadEdited(TinyRoot(), [](Graph& graph) {
        RemoveMember(graph, "GOSerialized", "_meshIndex");
        RemoveMember(graph, "GOSerialized", "_children");
    });
    ASSERT_EQ(read._Roots.size(), 1u);
    EXPECT_EQ(read._Roots[0]._meshIndex, 0) << "refers to the mesh record with meshID 0";
    EXPECT_TRUE(read._Roots[0]._children.empty());
    EXPECT_EQ(read._Roots[0]._uniqueIdentifier, "Part uID_7");
}

TEST_P(BadGraphs, FailNamingTheMember) {
    const BadGraph& c = GetParam();
    try {
        // Only a FormatException is caught; another exception type escapes the try block and fails
        // the test.
        ReadEdited(TwoMaterials(), c.edit);
        FAIL() << "read without error";
    } catch (const Zyvo::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    SceneGraph, BadGraphs,
    testing::Values(
        BadGraph{"RootIsNoSerializeRoot", [](Graph& g) { g.root = Box(g); },
                 "root is a 'GOSerialized', not a 'SerializeRoot'"},
        BadGraph{"WrongPrimitive",
                 [](Graph& g) {
                     // Changes the type declared in the class record; the value stored in the node
                     // is left alone.
                     ClassInfo& node = g.classes[static_cast<std::size_t>(g.At(Box(g)).classIndex)];
                     node.memberTypes[static_cast<std::size_t>(node.MemberIndex("_meshIndex"))].primitive =
                         PrimitiveType::Single;
                 },
                 "member '_meshIndex' of 'GOSerialized' is no Int32"},
        BadGraph{"ForeignClass",
                 [](Graph& g) {
                     // The class is looked up before its name changes, since Box finds nodes by
                     // that name. The error is reported by the list that holds the node, as its
                     // entry 0.
                     g.classes[static_cast<std::size_t>(g.At(Box(g)).classIndex)].name = "Evil.Payload";
                 },
                 "member '_Roots' of 'SerializeRoot', entry 0, holds a 'Evil.Payload' where a 'GOSerialized' "
                 "must stand"},
        BadGraph{"WrongValueRecord",
                 [](Graph& g) {
                     std::int32_t box = Box(g);
                     // Both members now refer to the same quaternion record. As it has two
                     // references, it is marked as not inline before writing.
                     MemberOf(g, box, "_transPos") = MemberOf(g, box, "_transRot");
                     g.objects[static_cast<std::size_t>(MemberOf(g, box, "_transRot").object)].inlineValue =
                         false;
                 },
                 "holds a 'SerializableQuaternion' where a 'SerializableVector3' must stand"},
        BadGraph{"SizePastItems",
                 [](Graph& g) { MemberOf(g, Target(g, g.root, "_Roots"), "_size") = Value::Int32(99); },
                 "has fewer items than its size 99"},
        BadGraph{"NegativeSize",
                 [](Graph& g) { MemberOf(g, Target(g, g.root, "_Roots"), "_size") = Value::Int32(-1); },
                 "member '_Roots' of 'SerializeRoot' has a negative size"},
        BadGraph{"NullEntry",
                 [](Graph& g) {
                     // From the root to the list, then to its array, where the first entry is
                     // replaced. The size stays as it was, so the null counts as an entry in use.
                     g.objects[static_cast<std::size_t>(Target(g, Target(g, g.root, "_Roots"), "_items"))]
                         .values[0] = Value::Null();
                 },
                 "member '_Roots' of 'SerializeRoot', entry 0, is null"},
        BadGraph{"NodeInsideItself",
                 [](Graph& g) {
                     std::int32_t box = Box(g);
                     // The node becomes its own first child, a cycle that would have no end if the
                     // reader just followed references.
                     g.objects[static_cast<std::size_t>(Target(g, Target(g, box, "_children"), "_items"))]
                         .values[0] = Value::Ref(box);
                 },
                 "holds a record that contains itself"},
        BadGraph{"KeyTwice",
                 [](Graph& g) {
                     // The second pair holds key 1; setting it to 0 makes it collide with the
                     // first pair.
                     MemberOf(g, OfClass(g, "System.Collections.Generic.KeyValuePair`2")[1], "key") =
                         Value::Int32(0);
                 },
                 "holds the key 0 twice"},
        BadGraph{"NullMaterial",
                 [](Graph& g) {
                     MemberOf(g, OfClass(g, "System.Collections.Generic.KeyValuePair`2")[1], "value") =
                         Value::Null();
                 },
                 "has no value under the key 1"},
        BadGraph{"IntsForBytes",
                 [](Graph& g) {
                     // The material index list stores its items as an integer array, which gives a
                     // real array of the wrong element type.
                     MemberOf(g, g.root, "_insideTextureByteArr") =
                         MemberOf(g, Target(g, Box(g), "_materialIdx"), "_items");
                 },
                 "member '_insideTextureByteArr' of 'SerializeRoot' is no byte array"},
        BadGraph{"PrimitiveForList", [](Graph& g) { MemberOf(g, g.root, "_POIObjects") = Value::Int32(3); },
                 "member '_POIObjects' of 'SerializeRoot' holds a primitive where an object must stand"},
        BadGraph{"StringForList",
                 [](Graph& g) { MemberOf(g, g.root, "_IPObjects") = MemberOf(g, Box(g), "_name"); },
                 "member '_IPObjects' of 'SerializeRoot' holds no record where a "
                 "'System.Collections.Generic.List`1' must stand"}),
    [](const testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

TEST(SceneGraph, DeepNodesStopAtTheDepthLimit) {
    // Builds from the innermost node outwards, wrapping the chain so far in a new parent. Moving
    // instead of copying keeps each round from duplicating the nodes below.
    auto chain = [](int levels) {
        SerializeRoot root;
        GOSerialized node;
        for (int i = 0; i < levels; ++i) {
            GOSerialized parent;
            parent._children.push_back(std::move(node));
            node = std::move(parent);
        }
        root._Roots.push_back(std::move(node));
        return SceneGraphSerializer::Write(root);
    };
    // Each level is a node, its child list and the list's items.
    EXPECT_NO_THROW(SceneGraphSerializer::Read(chain(300)));
    try {
        SceneGraphSerializer::Read(chain(400));
        FAIL() << "read without error";
    } catch (const Zyvo::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("nests records deeper than 1000"), std::string::npos)
            << error.what();
    }
}

TEST(SceneGraph, SharedNodesCannotExpandTheGraph) {
    // Forty nodes, each listing the next one twice: 2^40 nodes once copied out.
    SerializeRoot root;
    GOSerialized node;
    for (int i = 0; i < 40; ++i) {
        GOSerialized parent;
        parent._children.push_back(std::move(node));
        node = std::move(parent);
    }
    root._Roots.push_back(std::move(node));
    try {
        ReadEdited(root, [](Graph& g) {
            // The prefix takes in the root's node list as well as the child lists. A list that
            // holds one node gets a second reference to the same record, so the file barely grows
            // while the copied-out size doubles at that level. About 40 levels of three records
            // stay far below the depth limit, which therefore cannot be what stops the read.
            for (std::int32_t list : OfClass(g, "System.Collections.Generic.List`1[[GOSerialized")) {
                Object& items = g.objects[static_cast<std::size_t>(Target(g, list, "_items"))];
                // The innermost node has no child to repeat.
                if (items.values.empty()) continue;
                items.values.push_back(items.values[0]);
                // The array's length and the list's _size must both agree with the two values, or
                // the graph would be faulty for another reason than the one tested.
                items.lengths = {2};
                MemberOf(g, list, "_size") = Value::Int32(2);
            }
        });
        FAIL() << "read without error";
    } catch (const Zyvo::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("expand to more than twice its size"), std::string::npos)
            << error.what();
    }
}
