/*
 * Converts a SerializeRoot to and from an object graph, and through the graph to and from bytes.
 * Schema tables name the members of each record class; Encoder walks them to build graph objects,
 * and Decoder walks the same tables to look members up and fill the records, so a field is added
 * in one place for both directions. Writing goes through ToGraph and then WriteGraph, reading
 * through ReadGraph and then FromGraph. Encoder and Decoder keep state that belongs to a single
 * graph, so a new one is made for each conversion.
 */
#include "app/tools/SceneGraphSerializer.hpp"

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>

#include "app/tools/NrbfReader.hpp"
#include "app/tools/NrbfWriter.hpp"
#include "core/Exceptions.hpp"

namespace Zyvo::Tools {
namespace {

using Nrbf::Graph;
using Nrbf::GraphBuilder;
using Nrbf::MemberType;
using Nrbf::Object;
using Nrbf::PrimitiveType;
using Nrbf::Value;

constexpr std::string_view kLibrary = SceneGraphSerializer::LibraryName;
// Used inside generic type names. System classes themselves are added to the graph with an empty
// library.
constexpr std::string_view kCore =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The full names of these generic classes continue with "[" and their type arguments, which is why
// the decoder compares them as prefixes.
constexpr std::string_view kList = "System.Collections.Generic.List`1";
constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kComparer = "System.Collections.Generic.GenericEqualityComparer`1";

// ----- the record classes: name, whether the runtime stores them inline, members in declared order -----

template <class R, class M>
struct Field {
    // This text goes into the graph and is what the decoder searches for, so changing it changes
    // the stored format; renaming the C++ member does not.
    std::string_view name;
    M R::*member;
};
// Deduces the record and member types, so the tables below need not spell them out.
template <class R, class M>
constexpr Field<R, M> F(std::string_view name, M R::*member) {
    return {name, member};
}

template <class R>
struct Schema;

template <>
struct Schema<SerializableVector2> {
    using R = SerializableVector2;
    static constexpr std::string_view name = "SerializableVector2";
    // An inline record gets its own graph object for each holder. On reading, a null reference to
    // one yields default members, where a null reference to a non-inline record is an error.
    static constexpr bool inlineValue = true;
    static constexpr auto fields = std::make_tuple(F("x", &R::x), F("y", &R::y));
};
template <>
struct Schema<SerializableVector3> {
    using R = SerializableVector3;
    static constexpr std::string_view name = "SerializableVector3";
    static constexpr bool inlineValue = true;
    static constexpr auto fields = std::make_tuple(F("x", &R::x), F("y", &R::y), F("z", &R::z));
};
template <>
struct Schema<SerializableQuaternion> {
    using R = SerializableQuaternion;
    static constexpr std::string_view name = "SerializableQuaternion";
    static constexpr bool inlineValue = true;
    static constexpr auto fields =
        std::make_tuple(F("x", &R::x), F("y", &R::y), F("z", &R::z), F("w", &R::w));
};
template <>
struct Schema<SerializableColor> {
    using R = SerializableColor;
    static constexpr std::string_view name = "SerializableColor";
    static constexpr bool inlineValue = true;
    static constexpr auto fields =
        std::make_tuple(F("r", &R::r), F("g", &R::g), F("b", &R::b), F("a", &R::a));
};
template <>
struct Schema<GOSerialized> {
    using R = GOSerialized;
    static constexpr std::string_view name = "GOSerialized";
    static constexpr bool inlineValue = false;
    // The order here is the order in which members are put into the graph. The decoder finds them
    // by name, so the order does not matter for reading.
    static constexpr auto fields = std::make_tuple(
        F("_isActive", &R::_isActive), F("_children", &R::_children), F("_name", &R::_name),
        F("_uniqueIdentifier", &R::_uniqueIdentifier), F("_transPos", &R::_transPos),
        F("_transRot", &R::_transRot), F("_transSca", &R::_transSca), F("_materialIdx", &R::_materialIdx),
        F("_meshIndex", &R::_meshIndex), F("_iD", &R::_iD), F("_parameterFlags", &R::_parameterFlags));
};
template <>
struct Schema<SerializableCollabMaterial> {
    using R = SerializableCollabMaterial;
    static constexpr std::string_view name = "SerializableCollabMaterial";
    static constexpr bool inlineValue = false;
    static constexpr auto fields = std::make_tuple(
        F("_matName", &R::_matName), F("_opacity", &R::_opacity), F("_color", &R::_color),
        F("_mainTexByteArr", &R::_mainTexByteArr), F("_metalRoughnessByteArr", &R::_metalRoughnessByteArr),
        F("_smoothness", &R::_smoothness), F("_metallic", &R::_metallic),
        F("_normalMapByteArr", &R::_normalMapByteArr), F("_enablePlanarCS", &R::_enablePlanarCS),
        F("_enableSphereCS", &R::_enableSphereCS));
};
template <>
struct Schema<SerializableNestedObjectInformation> {
    using R = SerializableNestedObjectInformation;
    static constexpr std::string_view name = "SerializableNestedObjectInformation";
    static constexpr bool inlineValue = false;
    static constexpr auto fields = std::make_tuple(F("_NestedChildrenID", &R::_NestedChildrenID),
                                                   F("_ID", &R::_ID), F("_ParentID", &R::_ParentID));
};
template <>
struct Schema<SerializablePOIObject> {
    using R = SerializablePOIObject;
    static constexpr std::string_view name = "SerializablePOIObject";
    static constexpr bool inlineValue = false;
    static constexpr auto fields =
        std::make_tuple(F("_pOIName", &R::_pOIName), F("_pOIColor", &R::_pOIColor), F("_width", &R::_width),
                        F("_height", &R::_height), F("_teleportOrientation", &R::_teleportOrientation),
                        F("_position", &R::_position), F("_showPOIName", &R::_showPOIName),
                        F("_useFixedOrientation", &R::_useFixedOrientation));
};
template <>
struct Schema<SerializableIPObject> {
    using R = SerializableIPObject;
    static constexpr std::string_view name = "SerializableIPObject";
    static constexpr bool inlineValue = false;
    static constexpr auto fields =
        std::make_tuple(F("_name", &R::_name), F("_showName", &R::_showName), F("_iPOType", &R::_iPOType),
                        F("_tvHeightScale", &R::_tvHeightScale), F("_tvWidthScale", &R::_tvWidthScale),
                        F("_tvPositionY", &R::_tvPositionY), F("_videoURL", &R::_videoURL),
                        F("_videoByteArr", &R::_videoByteArr), F("_loopVideo", &R::_loopVideo),
                        F("_startVideoOnAwake", &R::_startVideoOnAwake), F("_position", &R::_position),
                        F("_rotation", &R::_rotation));
};
template <>
struct Schema<SerializeRoot> {
    using R = SerializeRoot;
    static constexpr std::string_view name = "SerializeRoot";
    static constexpr bool inlineValue = false;
    static constexpr auto fields = std::make_tuple(
        F("_colorInside", &R::_colorInside), F("_insideTextureByteArr", &R::_insideTextureByteArr),
        F("_materialDic", &R::_materialDic),
        F("_nestedObjectInformationDicList", &R::_nestedObjectInformationDicList), F("_Roots", &R::_Roots),
        F("_POIObjects", &R::_POIObjects), F("_IPObjects", &R::_IPObjects));
};

// Schema's primary template is declared but not defined, so the expression is invalid for a type
// without a specialisation and the concept is false.
template <class T>
concept Record = requires {
    Schema<T>::name;
};

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsDictionary : std::false_type {};
// Maps with any other key type do not match and end at the static_assert in FullName.
template <class V>
struct IsDictionary<std::map<std::int32_t, V>> : std::true_type {
    using Element = V;
};

// ----- type names as the runtime writes them -----

template <class M>
std::string FullName();
// A generic collection counts as a core type even when its elements are records; the element's own
// library appears in its type argument.
template <class M>
std::string_view LibraryOf() {
    if constexpr (Record<M> || std::is_same_v<M, ParameterFlags>) {
        return kLibrary;
    } else {
        return kCore;
    }
}
// Argument and FullName call each other for nested generics, hence the earlier declaration. The
// name of a list of Int32 ends in [[System.Int32, mscorlib, ...]]: FullName adds the outer
// brackets, Argument the inner ones.
template <class M>
std::string Argument() {
    // Appended piece by piece: "[" + std::string&& trips a false warning of g++ 12.
    std::string text = "[";
    text += FullName<M>();
    text += ", ";
    text += LibraryOf<M>();
    text += "]";
    return text;
}
template <class M>
std::string FullName() {
    if constexpr (std::is_same_v<M, std::int32_t>) {
        return "System.Int32";
    } else if constexpr (std::is_same_v<M, ParameterFlags>) {
        return "ParameterFlags";
    } else if constexpr (Record<M>) {
        return std::string(Schema<M>::name);
    } else if constexpr (IsList<M>::value) {
        return std::string(kList) + "[" + Argument<typename IsList<M>::Element>() + "]";
    } else {
        // Stops the build for a type that has no naming rule, such as a list of float or of
        // strings.
        static_assert(IsDictionary<M>::value);
        return std::string(kDictionary) + "[" + Argument<std::int32_t>() + "," +
               Argument<typename IsDictionary<M>::Element>() + "]";
    }
}
template <class V>
std::string PairName() {
    return std::string(kPair) + "[" + Argument<std::int32_t>() + "," + Argument<V>() + "]";
}
std::string ComparerName() { return std::string(kComparer) + "[" + Argument<std::int32_t>() + "]"; }

// How a member of type M is declared.
template <class M>
MemberType MemberTypeOf() {
    if constexpr (std::is_same_v<M, bool>) {
        return MemberType::Primitive(PrimitiveType::Boolean);
    } else if constexpr (std::is_same_v<M, std::int32_t>) {
        return MemberType::Primitive(PrimitiveType::Int32);
    } else if constexpr (std::is_same_v<M, float>) {
        return MemberType::Primitive(PrimitiveType::Single);
    } else if constexpr (std::is_same_v<M, std::uint16_t>) {
        return MemberType::Primitive(PrimitiveType::UInt16);
    } else if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, std::optional<std::string>>) {
        return MemberType::String();
    } else if constexpr (std::is_same_v<M, ByteArray>) {
        return MemberType::PrimitiveArray(PrimitiveType::Byte);
    } else if constexpr (Record<M> || std::is_same_v<M, ParameterFlags>) {
        return MemberType::Class(FullName<M>(), std::string(kLibrary));
    } else {
        // Lists and dictionaries arrive here; FullName rejects other types at compile time.
        return MemberType::SystemClass(FullName<M>());
    }
}
// The element type of an array of E, and the declared type of such an array.
template <class E>
MemberType ElementTypeOf() {
    return MemberTypeOf<E>();
}
// Int32 elements are stored as a raw primitive array. For other elements the element's own
// declaration is reused with "[]" added to the class name, so GOSerialized becomes GOSerialized[]
// in the same library.
template <class E>
MemberType ArrayTypeOf() {
    if constexpr (std::is_same_v<E, std::int32_t>) {
        return MemberType::PrimitiveArray(PrimitiveType::Int32);
    } else {
        MemberType type = MemberTypeOf<E>();
        type.className += "[]";
        return type;
    }
}

// The smallest prime at or above n (the dictionary's bucket count; readers ignore it).
std::int32_t PrimeAtLeast(std::size_t n) {
    // Trial division up to the square root. For n = 8 the candidates 8, 9 and 10 fail on 2, 3 and
    // 2, and 11 is returned; 0, 1 and 2 start at 3, which is prime.
    for (std::size_t p = n < 3 ? 3 : n;; ++p) {
        bool prime = true;
        for (std::size_t d = 2; d * d <= p && prime; ++d) prime = p % d != 0;
        if (prime) return static_cast<std::int32_t>(p);
    }
}

// ----- records to graph -----

class Encoder {
public:
    // Take hands the finished graph over, and the ids cached in _arrays and _comparer mean nothing
    // in another graph, so an Encoder serves one run.
    Graph Run(const SerializeRoot& root) {
        _builder.SetRoot(Encode(root).object);
        return _builder.Take();
    }

private:
    Value Encode(bool v) { return Value::Boolean(v); }
    Value Encode(std::int32_t v) { return Value::Int32(v); }
    Value Encode(float v) { return Value::Single(v); }
    Value Encode(const std::string& text) { return Value::Ref(_builder.String(text)); }
    // Keeps a missing text apart from an empty one: the first becomes a null reference, the second
    // a reference to an empty string object.
    Value Encode(const std::optional<std::string>& text) { return text ? Encode(*text) : Value::Null(); }
    Value Encode(const ByteArray& bytes) {
        if (bytes == nullptr) return Value::Null();
        // Members that share one byte array get a reference to one graph object. The address can
        // serve as the key because the root keeps its arrays alive for the whole run. The -1 is a
        // placeholder, replaced at once when the entry is new.
        auto [entry, added] = _arrays.try_emplace(bytes.get(), -1);
        if (added) entry->second = _builder.PrimitiveArray(PrimitiveType::Byte, bytes);
        return Value::Ref(entry->second);
    }
    Value Encode(ParameterFlags flags) {
        // An enum is stored as an inline object with a single field, value__, the name .NET gives
        // to an enum's underlying value.
        std::int32_t cls = _builder.Class(FullName<ParameterFlags>(), std::string(kLibrary),
                                          {{"value__", MemberType::Primitive(PrimitiveType::UInt16)}});
        return Value::Ref(
            _builder.ClassObject(cls, {Value::UInt16(static_cast<std::uint16_t>(flags))}, true));
    }

    template <Record R>
    Value Encode(const R& record) {
        std::vector<GraphBuilder::Member> members;
        std::vector<Value> values;
        // Both folds go through the tuple from left to right, so members[i] and values[i] belong
        // to the same field. Encode recurses into nested records here, so these enter the builder
        // before their holder; that is harmless because WriteGraph numbers objects in the order it
        // writes them.
        std::apply(
            [&](const auto&... field) {
                (members.push_back({std::string(field.name),
                                    MemberTypeOf<std::remove_cvref_t<decltype(record.*field.member)>>()}),
                 ...);
                (values.push_back(Encode(record.*field.member)), ...);
            },
            Schema<R>::fields);
        std::int32_t cls =
            _builder.Class(std::string(Schema<R>::name), std::string(kLibrary), std::move(members));
        // Makes a new object for each call, even for equal records. Sharing equal inline values
        // would make WriteGraph throw, because it accepts an inline value in one place only.
        return Value::Ref(_builder.ClassObject(cls, std::move(values), Schema<R>::inlineValue));
    }

    // Chosen over the template below for Int32 elements, whose array holds raw bytes in place of
    // one Value per element. Bytes go lowest first: 258 becomes 2, 1, 0, 0, and -1 becomes four
    // bytes of 255.
    Value Encode(const std::vector<std::int32_t>& list) {
        auto data = std::make_shared<std::vector<std::uint8_t>>();
        data->reserve(list.size() * 4);
        for (std::int32_t v : list) {
            for (int shift = 0; shift < 32; shift += 8)
                data->push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> shift));
        }
        return List<std::int32_t>(_builder.PrimitiveArray(PrimitiveType::Int32, std::move(data)),
                                  list.size());
    }
    template <class E>
    Value Encode(const std::vector<E>& list) {
        std::vector<Value> elements;
        elements.reserve(list.size());
        // Encodes the elements before the array that holds them, since Array takes the finished
        // values.
        for (const E& element : list) elements.push_back(Encode(element));
        return List<E>(_builder.Array(ElementTypeOf<E>(), std::move(elements)), list.size());
    }
    // Wraps an item array that is already in the graph in the list object. The array has no spare
    // capacity here, so _size equals its length; _version is set to the same count, the value a
    // .NET list reaches after that many Add calls.
    template <class E>
    Value List(std::int32_t items, std::size_t size) {
        std::int32_t cls = _builder.Class(FullName<std::vector<E>>(), "",
                                          {{"_items", ArrayTypeOf<E>()},
                                           {"_size", MemberType::Primitive(PrimitiveType::Int32)},
                                           {"_version", MemberType::Primitive(PrimitiveType::Int32)}});
        auto count = static_cast<std::int32_t>(size);
        return Value::Ref(
            _builder.ClassObject(cls, {Value::Ref(items), Value::Int32(count), Value::Int32(count)}));
    }

    template <class V>
    Value Encode(const std::map<std::int32_t, V>& dictionary) {
        // One comparer without members serves all dictionaries of the graph, as their keys are all
        // Int32. It is made when the first dictionary is met, even an empty one; -1 means not made
        // yet.
        if (_comparer < 0) _comparer = _builder.ClassObject(_builder.Class(ComparerName(), "", {}), {});
        std::vector<GraphBuilder::Member> members = {
            {"Version", MemberType::Primitive(PrimitiveType::Int32)},
            {"Comparer", MemberType::SystemClass(ComparerName())},
            {"HashSize", MemberType::Primitive(PrimitiveType::Int32)}};
        auto count = static_cast<std::int32_t>(dictionary.size());
        std::vector<Value> values = {Value::Int32(count), Value::Ref(_comparer), Value::Int32(0)};
        // An empty dictionary keeps HashSize 0 and has no KeyValuePairs member, so its class has
        // three members and a filled one has four. With 4 entries, Version is 4 and HashSize is 5.
        if (!dictionary.empty()) {
            std::int32_t pair = _builder.Class(
                PairName<V>(), "",
                {{"key", MemberType::Primitive(PrimitiveType::Int32)}, {"value", MemberTypeOf<V>()}});
            std::vector<Value> pairs;
            pairs.reserve(dictionary.size());
            // std::map iterates in ascending key order, so equal dictionaries give their pairs in
            // the same order whatever the order of insertion.
            for (const auto& [key, value] : dictionary) {
                pairs.push_back(
                    Value::Ref(_builder.ClassObject(pair, {Value::Int32(key), Encode(value)}, true)));
            }
            members.push_back({"KeyValuePairs", MemberType::SystemClass(PairName<V>() + "[]")});
            values[2] = Value::Int32(PrimeAtLeast(dictionary.size()));
            values.push_back(
                Value::Ref(_builder.Array(MemberType::SystemClass(PairName<V>()), std::move(pairs))));
        }
        std::int32_t cls = _builder.Class(FullName<std::map<std::int32_t, V>>(), "", std::move(members));
        return Value::Ref(_builder.ClassObject(cls, std::move(values)));
    }

    GraphBuilder _builder;
    std::unordered_map<const void*, std::int32_t> _arrays;
    std::int32_t _comparer = -1;
};

// ----- graph to records -----

// Where a value sits, for messages; built into text only when something fails.
struct Where {
    // Both views must refer to text that outlives the Where, such as literals and schema names; a
    // temporary string would leave them dangling.
    std::string_view member;
    std::string_view owner;
    // Index within a list or dictionary; -1 when the value is not an entry.
    std::int64_t entry = -1;

    // The entry part ends in a comma because Fail appends the rest of the sentence: {"_Roots",
    // "SerializeRoot", 2} gives "member '_Roots' of 'SerializeRoot', entry 2," and then, say, "is
    // null".
    std::string Text() const {
        std::string text = "member '" + std::string(member) + "'";
        if (!owner.empty()) text += " of '" + std::string(owner) + "'";
        if (entry >= 0) text += ", entry " + std::to_string(entry) + ",";
        return text;
    }
};

// Fills records from a graph without assuming that it matches them: object kinds, class names,
// primitive types, nesting, cycles and total expansion are checked, and a mismatch throws
// FormatException. There is one Read overload per kind of member. A null pointer passed to Read
// means the member is absent from the class; a Value that is null means it is there but refers to
// nothing. Some overloads treat the two differently.
class Decoder {
public:
    Decoder(const Graph& graph, const Nrbf::Limits& limits)
        : _graph(graph), _maxDepth(limits.maxDepth), _open(graph.objects.size(), false) {
        // One unit stands for an object, a value, a character of text or an element of a non-byte
        // primitive array, roughly what reading each object once would copy.
        std::size_t units = graph.objects.size();
        for (const Object& object : graph.objects) {
            units += object.values.size() + object.text.size();
            // Byte arrays are shared, never copied; other primitive arrays are copied into lists.
            if (object.kind == Object::Kind::PrimitiveArray &&
                object.elementType.primitive != PrimitiveType::Byte) {
                units += object.ElementCount();
            }
        }
        // Records hold their parts by value, so an object referenced from many places is copied
        // for each of them, and a small graph could expand enormously. The budget allows twice the
        // graph's size plus 1048576 units, which leaves small graphs room for sharing: 1000 units
        // give a budget of 1050576.
        _budget = 2 * units + (1u << 20);
    }

    SerializeRoot Run() {
        // Has to precede At, which is given the root index directly.
        if (_graph.root < 0 || static_cast<std::size_t>(_graph.root) >= _graph.objects.size()) {
            throw FormatException("The model graph has no root");
        }
        const Object& root = _graph.At(_graph.root);
        std::string name = root.kind == Object::Kind::Class ? _graph.ClassOf(root).name : "non-class object";
        if (name != Schema<SerializeRoot>::name) {
            throw FormatException("The model graph's root is a '" + name + "', not a 'SerializeRoot'");
        }
        // The root has no holder, so a reference to it is made up here to send it through the same
        // Read as nested records.
        Value value = Value::Ref(_graph.root);
        SerializeRoot result;
        Read(&value, result, Where{"root", ""});
        return result;
    }

private:
    [[noreturn]] static void Fail(const Where& where, std::string_view what) {
        throw FormatException("The model graph's " + where.Text() + " " + std::string(what));
    }

    // Marks an object as being read for as long as it lives, so a record inside itself is caught.
    class Guard {
    public:
        // Lists, item arrays, dictionaries and pairs take a Guard as well as records, so they
        // count towards the depth too. A record in a list uses three levels: the list, its item
        // array and the record. A depth equal to the limit is still accepted.
        Guard(Decoder& decoder, std::int32_t object, const Where& where)
            : _decoder(decoder), _object(object) {
            if (_decoder._open[static_cast<std::size_t>(object)])
                Fail(where, "holds a record that contains itself");
            if (++_decoder._depth > _decoder._maxDepth) {
                Fail(where, "nests records deeper than " + std::to_string(_decoder._maxDepth));
            }
            _decoder._open[static_cast<std::size_t>(object)] = true;
        }
        // Clearing the flag lets the same object be read again from a sibling; what is refused is
        // meeting it while it is still open.
        ~Guard() {
            _decoder._open[static_cast<std::size_t>(_object)] = false;
            --_decoder._depth;
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        Decoder& _decoder;
        std::int32_t _object;
    };

    void Spend(std::size_t units, const Where& where) {
        // Compared before subtracting, because the unsigned budget would otherwise wrap round to a
        // huge value.
        if (units > _budget) Fail(where, "makes the graph expand to more than twice its size");
        _budget -= units;
    }

    // The object a value refers to; null for an absent or null value.
    const Object* ObjectOf(const Value* value, const Where& where) const {
        if (value == nullptr || value->IsNull()) return nullptr;
        if (value->kind == Value::Kind::Primitive)
            Fail(where, "holds a primitive where an object must stand");
        return &_graph.At(value->object);
    }
    // The object's class, which must be named `name` (or start with it, for the generic collections).
    const Nrbf::ClassInfo& ClassNamed(const Object& object, std::string_view name, bool prefix,
                                      const Where& where) const {
        // The kind is checked first because ClassOf makes sense for class objects alone. Only the
        // name is compared, not the library the class comes from. With prefix set, the type
        // arguments are ignored too; wrong elements are caught when they are read themselves.
        if (object.kind != Object::Kind::Class)
            Fail(where, "holds no record where a '" + std::string(name) + "' must stand");
        const Nrbf::ClassInfo& info = _graph.ClassOf(object);
        bool match = prefix ? info.name.starts_with(std::string(name) + "[") : info.name == name;
        if (!match) Fail(where, "holds a '" + info.name + "' where a '" + std::string(name) + "' must stand");
        return info;
    }
    // Returns null when the class lacks the member, which most Read overloads turn into a default,
    // so graphs with fewer members than the schema can still be read.
    static const Value* Member(const Object& object, const Nrbf::ClassInfo& info, std::string_view name) {
        int index = info.MemberIndex(name);
        return index < 0 ? nullptr : &object.values[static_cast<std::size_t>(index)];
    }
    static Value Primitive(const Value* value, PrimitiveType type, const Where& where) {
        // An absent member reads as zero or false. A member that is present must have exactly the
        // expected type: an Int32 is not converted to a Single.
        if (value == nullptr) return Value::Of(type, 0);
        if (!value->IsPrimitive(type)) Fail(where, "is no " + Nrbf::PrimitiveName(type));
        return *value;
    }

    void Read(const Value* v, bool& out, const Where& where) {
        out = Primitive(v, PrimitiveType::Boolean, where).AsBoolean();
    }
    void Read(const Value* v, std::int32_t& out, const Where& where) {
        out = Primitive(v, PrimitiveType::Int32, where).AsInt32();
    }
    void Read(const Value* v, float& out, const Where& where) {
        out = Primitive(v, PrimitiveType::Single, where).AsSingle();
    }

    void Read(const Value* v, std::optional<std::string>& out, const Where& where) {
        const Object* object = ObjectOf(v, where);
        if (object == nullptr) {
            out.reset();
            return;
        }
        if (object->kind != Object::Kind::String) Fail(where, "is no string");
        // The text is copied for each reference to it, so each copy is charged.
        Spend(object->text.size(), where);
        out = object->text;
    }
    void Read(const Value* v, std::string& out, const Where& where) {
        std::optional<std::string> text;
        Read(v, text, where);
        // A plain string cannot express null, so absent and null texts both become empty.
        out = text ? std::move(*text) : std::string();
    }
    void Read(const Value* v, ByteArray& out, const Where& where) {
        const Object* object = ObjectOf(v, where);
        if (object == nullptr) {
            out = nullptr;
            return;
        }
        if (object->kind != Object::Kind::PrimitiveArray ||
            object->elementType.primitive != PrimitiveType::Byte || object->lengths.size() != 1) {
            Fail(where, "is no byte array");
        }
        // Shares the graph's buffer in place of copying it, which is why nothing is charged to the
        // budget.
        out = object->data;
    }
    void Read(const Value* v, ParameterFlags& out, const Where& where) {
        const Object* object = ObjectOf(v, where);
        if (object == nullptr) {
            out = ParameterFlags::None;
            return;
        }
        Guard guard(*this, v->object, where);
        const Nrbf::ClassInfo& info = ClassNamed(*object, "ParameterFlags", false, where);
        out = static_cast<ParameterFlags>(Primitive(Member(*object, info, "value__"), PrimitiveType::UInt16,
                                                    Where{"value__", "ParameterFlags"})
                                              .AsUInt16());
    }

    template <Record R>
    void Read(const Value* v, R& out, const Where& where) {
        const Object* object = ObjectOf(v, where);
        if (object == nullptr) {
            // An absent record member falls back to defaults, but one that is present and null is
            // an error unless the type is inline.
            if (v != nullptr && !Schema<R>::inlineValue) Fail(where, "is null");
            // Passing null on to each field sets it to its zero, empty or null state, whatever the
            // record held before. The recursion ends because lists and dictionaries just clear
            // themselves on null.
            std::apply([&](const auto&... field) { (Read(nullptr, out.*field.member, where), ...); },
                       Schema<R>::fields);
            return;
        }
        Guard guard(*this, v->object, where);
        const Nrbf::ClassInfo& info = ClassNamed(*object, Schema<R>::name, false, where);
        Spend(1, where);
        // Looks fields up by name, so the graph may hold them in another order, and members the
        // schema does not list are ignored.
        std::apply(
            [&](const auto&... field) {
                (Read(Member(*object, info, field.name), out.*field.member,
                      Where{field.name, Schema<R>::name}),
                 ...);
            },
            Schema<R>::fields);
    }

    template <class E>
    void Read(const Value* v, std::vector<E>& out, const Where& where) {
        // Cleared before anything else, so an absent or null list gives an empty vector and old
        // contents do not survive.
        out.clear();
        const Object* list = ObjectOf(v, where);
        if (list == nullptr) return;
        Guard guard(*this, v->object, where);
        const Nrbf::ClassInfo& info = ClassNamed(*list, kList, true, where);
        std::int32_t size = 0;
        Read(Member(*list, info, "_size"), size, Where{"_size", kList});
        if (size < 0) Fail(where, "has a negative size");
        // Returns before looking at _items, so an empty list may have a null item array.
        if (size == 0) return;
        const Value* itemsValue = Member(*list, info, "_items");
        const Object* items = ObjectOf(itemsValue, where);
        // The array may be longer than _size, since a .NET list keeps spare capacity: with _size 5
        // and 8 items, the first 5 are read and the rest ignored.
        if (items == nullptr || items->lengths.size() != 1 ||
            items->ElementCount() < static_cast<std::size_t>(size)) {
            Fail(where, "has fewer items than its size " + std::to_string(size));
        }
        Guard itemsGuard(*this, itemsValue->object, where);
        // Charged before ReadItems resizes the vector, so a list referenced many times is stopped
        // before its memory is allocated.
        Spend(static_cast<std::size_t>(size), where);
        ReadItems(*items, static_cast<std::size_t>(size), out, where);
    }
    void ReadItems(const Object& items, std::size_t size, std::vector<std::int32_t>& out,
                   const Where& where) {
        if (items.kind != Object::Kind::PrimitiveArray ||
            items.elementType.primitive != PrimitiveType::Int32) {
            Fail(where, "holds no Int32 items");
        }
        out.resize(size);
        const std::uint8_t* p = items.data->data();
        for (std::size_t i = 0; i < size; ++i, p += 4) {
            // Lowest byte first, the reverse of the encoder: 2, 1, 0, 0 gives 258. The top byte is
            // made unsigned before the shift because 24 bits would push it into the sign bit of an
            // int; 254, 255, 255, 255 gives -2.
            out[i] = static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                               (static_cast<std::uint32_t>(p[3]) << 24));
        }
    }
    template <class E>
    void ReadItems(const Object& items, std::size_t size, std::vector<E>& out, const Where& where) {
        if (items.kind != Object::Kind::Array) Fail(where, "holds no record items");
        out.resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            Where entry{where.member, where.owner, static_cast<std::int64_t>(i)};
            // Stricter than Read alone, which would turn a null inline record into defaults;
            // inside a list a null entry is an error for inline types as well.
            if (items.values[i].IsNull()) Fail(entry, "is null");
            Read(&items.values[i], out[i], entry);
        }
    }

    template <class V>
    void Read(const Value* v, std::map<std::int32_t, V>& out, const Where& where) {
        out.clear();
        const Object* dictionary = ObjectOf(v, where);
        if (dictionary == nullptr) return;
        Guard guard(*this, v->object, where);
        const Nrbf::ClassInfo& info = ClassNamed(*dictionary, kDictionary, true, where);
        const Value* pairsValue = Member(*dictionary, info, "KeyValuePairs");
        const Object* pairs = ObjectOf(pairsValue, where);
        // No pairs, whether the member is absent or null, means an empty dictionary. Version and
        // HashSize are not consulted; the entry count is the length of the pair array.
        if (pairs == nullptr) return;
        if (pairs->kind != Object::Kind::Array || pairs->lengths.size() != 1)
            Fail(where, "has no array of key/value pairs");
        Guard pairsGuard(*this, pairsValue->object, where);
        Spend(pairs->values.size(), where);
        for (std::size_t i = 0; i < pairs->values.size(); ++i) {
            Where entry{where.member, where.owner, static_cast<std::int64_t>(i)};
            const Value& pairValue = pairs->values[i];
            const Object* pair = ObjectOf(&pairValue, entry);
            if (pair == nullptr) Fail(entry, "is null");
            // Held until the end of the iteration, so the pair stays marked while its value is
            // read. A record in a dictionary is thus four levels deep: dictionary, pair array,
            // pair and record.
            Guard pairGuard(*this, pairValue.object, entry);
            const Nrbf::ClassInfo& pairInfo = ClassNamed(*pair, kPair, true, entry);
            // A pair without a key member reads as key 0.
            std::int32_t key = 0;
            Read(Member(*pair, pairInfo, "key"), key, Where{"key", kPair});
            const Value* value = Member(*pair, pairInfo, "value");
            // Here an absent value fails just like a null one; passed to Read, it would quietly
            // become a default record.
            if (value == nullptr || value->IsNull())
                Fail(entry, "has no value under the key " + std::to_string(key));
            V record;
            Read(value, record, entry);
            // emplace does not overwrite, so a repeated key is reported and neither entry is
            // silently lost.
            if (!out.emplace(key, std::move(record)).second)
                Fail(entry, "holds the key " + std::to_string(key) + " twice");
        }
    }

    // Held by reference, so the graph must outlive the decoder.
    const Graph& _graph;
    int _maxDepth;
    int _depth = 0;
    std::size_t _budget = 0;
    // One flag per graph object, indexed by object id; set while a Guard for that object is alive.
    std::vector<bool> _open;
};

}  // namespace

// The limits apply twice: ReadGraph gets them for the bytes, and the decoder uses maxDepth again
// for the nesting of records.
SerializeRoot SceneGraphSerializer::Read(std::span<const std::uint8_t> bytes, const Nrbf::Limits& limits) {
    return FromGraph(Nrbf::ReadGraph(bytes, limits), limits);
}

// The result does not depend on the graph's lifetime: byte arrays share ownership of their buffers
// and everything else is copied. Read relies on this, since its graph is a temporary.
SerializeRoot SceneGraphSerializer::FromGraph(const Nrbf::Graph& graph, const Nrbf::Limits& limits) {
    return Decoder(graph, limits).Run();
}

// The graph is a temporary that refers to the root's byte arrays without copying them, so large
// textures and videos are not duplicated on the way to the writer.
std::vector<std::uint8_t> SceneGraphSerializer::Write(const SerializeRoot& root) {
    return Nrbf::WriteGraph(ToGraph(root));
}

Nrbf::Graph SceneGraphSerializer::ToGraph(const SerializeRoot& root) { return Encoder().Run(root); }

}  // namespace Zyvo::Tools
