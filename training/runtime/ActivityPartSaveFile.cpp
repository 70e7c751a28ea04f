/*
 * Turns a scene's structure and its save data into one JSON document and back, and moves that text
 * to and from disk. Read parses the text, maps the stored structure nodes onto live scene objects,
 * reads the save nodes into local values, and assigns the results to the caller's objects only at
 * the end. One Reader serves the whole read, so its node count covers both trees. The component
 * records pass through as plain XML text: ToSaveableData must have filled it before Write, and
 * FromSaveableData turns it into records after Read.
 */
#include "training/runtime/ActivityPartSaveFile.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>

#include "core/Exceptions.hpp"
#include "core/TextForm.hpp"
#include "engine/Assets.hpp"

namespace Zyvo::Training {

namespace {

using Json = nlohmann::json;

// Read compares this and the version exactly, so changing either makes files already written
// unreadable.
constexpr const char* Format = "zyvo-activity-part-save";
constexpr int Version = 1;

// The argument continues the sentence begun here, so callers pass text such as "is larger than 16
// MiB." Because it never returns, code after a failed test may rely on the condition, and Parse
// needs no return after its catch.
[[noreturn]] void Refuse(const std::string& what) {
    throw FormatException("The saved scene state file " + what);
}

// Typed access to JSON values that refuses anything of the wrong shape. `where` only serves the
// message, telling the reader which part of the document is at fault.
class Reader {
public:
    // The result refers into the parsed document, which must outlive it. A member that is present
    // with the value null is returned and not refused; MapNode and ReadSaveNode rely on that to
    // tell null from missing.
    const Json& Member(const Json& object, const char* name, const std::string& where) {
        if (!object.is_object()) Refuse(where + " is not an object.");
        auto found = object.find(name);
        if (found == object.end()) Refuse(where + " has no \"" + name + "\".");
        return *found;
    }
    std::string Text(const Json& object, const char* name, const std::string& where) {
        const Json& value = Member(object, name, where);
        if (!value.is_string()) Refuse(where + " has a \"" + name + "\" that is not a text.");
        const std::string& text = value.get_ref<const std::string&>();
        // The limit counts bytes, not characters, and is inclusive: 4096 bytes pass and 4097 are
        // refused.
        if (text.size() > ActivityPartSaveFile::MaxText)
            Refuse(where + " has a \"" + name + "\" that is too long.");
        return text;
    }
    bool Flag(const Json& object, const char* name, const std::string& where) {
        const Json& value = Member(object, name, where);
        if (!value.is_boolean()) Refuse(where + " has a \"" + name + "\" that is not true or false.");
        return value.get<bool>();
    }
    const Json& List(const Json& object, const char* name, const std::string& where) {
        const Json& value = Member(object, name, where);
        if (!value.is_array()) Refuse(where + " has a \"" + name + "\" that is not a list.");
        // The node limit also caps the length of each single list, before a caller loops over it.
        if (value.size() > ActivityPartSaveFile::MaxNodes) Refuse(where + " has too many \"" + name + "\".");
        return value;
    }
    std::vector<std::string> Texts(const Json& object, const char* name, const std::string& where) {
        std::vector<std::string> texts;
        for (const Json& item : List(object, name, where)) {
            // The type test has to come first, since get_ref throws a JSON exception for a value
            // that is not a string.
            if (!item.is_string() ||
                item.get_ref<const std::string&>().size() > ActivityPartSaveFile::MaxText) {
                Refuse(where + " has an entry of \"" + name + "\" that is not a short text.");
            }
            texts.push_back(item.get<std::string>());
        }
        return texts;
    }
    void Count(std::size_t depth, const std::string& where) {
        // The count runs across the structure tree and the save tree together: after 60000
        // structure nodes, the 40001st save node is refused.
        if (++_nodes > ActivityPartSaveFile::MaxNodes) Refuse("holds more than the allowed number of nodes.");
        // Roots count as depth 1, so 64 levels pass and the 65th is refused. Callers count a node
        // before reading its children, which bounds their recursion.
        if (depth > ActivityPartSaveFile::MaxDepth) Refuse(where + " lies deeper than the allowed depth.");
    }

private:
    std::size_t _nodes = 0;
};

// ---- the scene's own structure

Json StructureNode(const SceneObjectReferenceStructure& node, ObjectReferenceStructure& structure) {
    // Started as an explicit array because a default Json value is null, which Reader::List would
    // refuse for an object without components. The same holds for the children below.
    Json components = Json::array();
    for (const std::string& guid : node.ComponentGUIDList()) {
        // A component gone since the scene was built keeps its place; its kind is then not checked.
        Engine::Component* component = structure.GetComponentByID(guid);
        components.push_back(
            {{"guid", guid}, {"kind", component ? Json(component->GetType().FullName()) : Json()}});
    }
    Json children = Json::array();
    for (const auto& child : node.ChildrenReferenceStructureList())
        children.push_back(StructureNode(*child, structure));
    return {{"name", node.Name()}, {"guid", node.GUID()}, {"components", components}, {"children", children}};
}

// Gathers what MapNode finds as plain pairs, leaving the test for duplicates to the dictionaries
// that Read fills later. The pointers refer to live scene objects and do not own them.
struct Mapping {
    std::vector<std::pair<std::string, Engine::SceneObject*>> objects;
    std::vector<std::pair<std::string, Engine::Component*>> components;
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> roots;
};

// Walks the stored tree and the live scene side by side, pairing both components and children by
// position. The scene may have extra ones at the end, which stay unmapped, but never fewer than
// the file names. It only reads the scene.
std::shared_ptr<SceneObjectReferenceStructure> MapNode(Reader& reader, const Json& json,
                                                       Engine::SceneObject& object,
                                                       SceneObjectReferenceStructure* parent,
                                                       std::size_t depth, Mapping& mapping) {
    const std::string where = "structure node '" + object.Name() + "'";
    reader.Count(depth, where);
    auto node = std::make_shared<SceneObjectReferenceStructure>();
    node->_name = object.Name();
    node->_isActive = object.ActiveSelf();
    node->_path = parent ? parent->Path() + "/" + object.Name() : object.Name();
    node->_guid = reader.Text(json, "guid", where);
    if (parent) node->_parentGUID = parent->GUID();
    mapping.objects.emplace_back(node->_guid, &object);
    // The components a capture keeps, in the engine's order.
    std::vector<Engine::Component*> kept;
    // Positions in the file count only kept components. If an object has X, Y and Z and Y is
    // skipped, index 1 in the file means Z.
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Engine::Component& component = object.GetComponentAt(i);
        if (!ObjectReferenceStructure::IsSkipped(component)) kept.push_back(&component);
    }
    const Json& components = reader.List(json, "components", where);
    // This test keeps `kept[i]` in range in the loop below.
    if (components.size() > kept.size())
        Refuse("names more components on '" + node->Path() + "' than it has.");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const std::string guid = reader.Text(components[i], "guid", where);
        // The "kind" member must be present but may be null, as StructureNode writes it for a
        // component that was gone. The GUID is then bound to whatever component stands at that
        // position.
        const bool known = !reader.Member(components[i], "kind", where).is_null();
        const std::string kind = known ? reader.Text(components[i], "kind", where) : std::string();
        if (known && kept[i]->GetType().FullName() != kind) {
            Refuse("names component " + ToText(static_cast<std::int64_t>(i)) + " of '" + node->Path() +
                   "' a '" + kind + "', but it is a '" + kept[i]->GetType().FullName() + "'.");
        }
        node->_componentGUIDList.push_back(guid);
        mapping.components.emplace_back(guid, kept[i]);
    }
    const Json& children = reader.List(json, "children", where);
    Engine::Transform& transform = object.GetTransform();
    // Checked before the loop, so that GetChild is never asked for an index past the end.
    if (children.size() > transform.ChildCount())
        Refuse("names more children of '" + node->Path() + "' than it has.");
    for (std::size_t i = 0; i < children.size(); ++i) {
        Engine::SceneObject& child = transform.GetChild(i).GetSceneObject();
        const std::string name =
            reader.Text(children[i], "name", "structure node under '" + node->Path() + "'");
        // Position picks the child and the name confirms it, so a reordered or renamed child is
        // refused instead of receiving another object's GUID.
        if (name != child.Name()) {
            Refuse("names child " + ToText(static_cast<std::int64_t>(i)) + " of '" + node->Path() + "' '" +
                   name + "', but it is '" + child.Name() + "'.");
        }
        // The child reads the path and GUID of this node through the parent pointer, so both must
        // be set before this call. A child "Hand" under "Root/Arm" gets the path "Root/Arm/Hand".
        node->AddChild(MapNode(reader, children[i], child, node.get(), depth + 1, mapping));
    }
    return node;
}

// ---- the save data

Json SaveNode(const SceneObjectReferenceStructure& node) {
    // As in StructureNode, a leaf has to be written as an empty list and not as null.
    Json children = Json::array();
    for (const auto& child : node.ChildrenReferenceStructureList()) children.push_back(SaveNode(*child));
    return {{"name", node.Name()},
            {"active", node.IsActive()},
            {"path", node.Path()},
            {"guid", node.GUID()},
            {"parent", node.ParentGUID() ? Json(*node.ParentGUID()) : Json(nullptr)},
            {"new", node.IsNew()},
            {"components", node.ComponentGUIDList()},
            {"children", children}};
}

// Builds a detached node from text alone and looks up nothing in the scene. Whether its GUIDs and
// parent fit the scene is left to ActivityPartSaveCheck.
std::shared_ptr<SceneObjectReferenceStructure> ReadSaveNode(Reader& reader, const Json& json,
                                                            std::size_t depth) {
    const std::string where = "save node";
    reader.Count(depth, where);
    auto node = std::make_shared<SceneObjectReferenceStructure>();
    node->_name = reader.Text(json, "name", where);
    // From here on messages can name the node, which was not possible before its name was read.
    const std::string at = "save node '" + node->_name + "'";
    node->_isActive = reader.Flag(json, "active", at);
    node->_path = reader.Text(json, "path", at);
    node->_guid = reader.Text(json, "guid", at);
    const Json& parent = reader.Member(json, "parent", at);
    // Null leaves the parent GUID unset, which marks a node without a parent; any other type that
    // is not a text is refused.
    if (parent.is_string()) {
        node->_parentGUID = reader.Text(json, "parent", at);
    } else if (!parent.is_null()) {
        Refuse(at + " has a \"parent\" that is neither a text nor null.");
    }
    node->_isNew = reader.Flag(json, "new", at);
    node->_componentGUIDList = reader.Texts(json, "components", at);
    for (const Json& child : reader.List(json, "children", at))
        node->AddChild(ReadSaveNode(reader, child, depth + 1));
    return node;
}

Json Parse(std::string_view text) {
    if (text.size() > ActivityPartSaveFile::MaxBytes) Refuse("is larger than 16 MiB.");
    // Depth is bounded while parsing, before any deep value is built.
    auto bounded = [](int depth, Json::parse_event_t, Json&) {
        // The limit comes to 4 * 64 + 8 = 264 JSON levels. Each tree node uses two, its object and
        // its children list, so 64 nested nodes need about 130 and reach the exact depth test in
        // Reader::Count.
        if (static_cast<std::size_t>(depth) > 4 * ActivityPartSaveFile::MaxDepth + 8)
            Refuse("is nested too deeply.");
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), bounded);
    } catch (const Json::exception& error) {
        // Only the JSON library's own exceptions are converted here. The FormatException thrown by
        // the depth callback is of another type and passes through unchanged.
        Refuse(std::string("is not JSON: ") + error.what());
    }
}

}  // namespace

std::string ActivityPartSaveFile::Write(ObjectReferenceStructure& structure, ActivityPartSaveData& data) {
    Json structureNodes = Json::array();
    for (const auto& root : structure.SceneObjectReferenceStructures()) {
        structureNodes.push_back(StructureNode(*root, structure));
    }
    Json nodes = Json::array();
    // Save nodes are written apart from the structure, as they describe the captured state and may
    // include new objects.
    for (const auto& root : data.ReferenceStructureList()) nodes.push_back(SaveNode(*root));
    Json assets = Json::array();
    for (const auto& pair : data._referencedObjectDictionary.Pairs()) {
        Engine::Object* asset = pair._value.Get();
        // Leaving the entry out would produce a file whose records could name a GUID that nothing
        // resolves, so the whole write fails instead.
        if (!asset)
            throw InvalidOperationException("The referenced asset of GUID " + pair._key + " is gone.");
        // Read hands this name to Resources::Load, so an asset's name has to be a path under which
        // it can be loaded.
        assets.push_back({{"guid", pair._key}, {"resource", asset->Name()}});
    }
    Json document = {{"format", Format},
                     {"version", Version},
                     {"structure", structureNodes},
                     {"save",
                      {{"nodes", nodes},
                       {"destroyedSceneObjects", data.DestroyedSceneObjectIDList()},
                       {"destroyedComponents", data.DestroyedComponentIDList()},
                       {"referencedObjects", assets},
                       {"components", data._xmlComponents}}}};
    // Indents by one space. The library throws its own exception here if a text is not valid
    // UTF-8.
    return document.dump(1);
}

void ActivityPartSaveFile::Read(std::string_view text, const std::vector<Engine::SceneObject*>& roots,
                                ObjectReferenceStructure& structure, ActivityPartSaveData& data) {
    Json document = Parse(text);
    Reader reader;
    if (!document.is_object() || document.value("format", std::string()) != Format) {
        Refuse("is not of the format \"" + std::string(Format) + "\".");
    }
    // On a non-const object, indexing a missing key inserts null, which fails the integer test, so
    // a document without a version is refused as well. So is 1.0, which is not an integer.
    if (!document["version"].is_number_integer() || document["version"].get<int>() != Version) {
        Refuse("is of a version this program does not read.");
    }
    // The structure first, onto the scene.
    Mapping mapping;
    // Lets roots of the same name be matched in order: two stored roots "Lamp" take the first and
    // the second "Lamp" among the scene's roots. Without it both would map to the first.
    std::set<const Engine::SceneObject*> used;
    for (const Json& root : reader.List(document, "structure", "the document")) {
        const std::string name = reader.Text(root, "name", "a structure root");
        Engine::SceneObject* object = nullptr;
        for (Engine::SceneObject* candidate : roots) {
            if (candidate && candidate->Name() == name && !used.contains(candidate)) {
                object = candidate;
                break;
            }
        }
        if (!object) Refuse("names the root '" + name + "', which this scene does not have.");
        used.insert(object);
        mapping.roots.push_back(MapNode(reader, root, *object, nullptr, 1, mapping));
    }
    // Then the save data.
    const Json& save = reader.Member(document, "save", "the document");
    std::vector<std::shared_ptr<SceneObjectReferenceStructure>> nodes;
    for (const Json& node : reader.List(save, "nodes", "the save"))
        nodes.push_back(ReadSaveNode(reader, node, 1));
    std::vector<std::string> destroyedObjects = reader.Texts(save, "destroyedSceneObjects", "the save");
    std::vector<std::string> destroyedComponents = reader.Texts(save, "destroyedComponents", "the save");
    std::vector<std::pair<std::string, Engine::Object*>> assets;
    for (const Json& asset : reader.List(save, "referencedObjects", "the save")) {
        const std::string guid = reader.Text(asset, "guid", "a referenced asset");
        const std::string resource = reader.Text(asset, "resource", "a referenced asset");
        // Assets are resolved while still reading, so a missing one refuses the file before the
        // caller's objects are touched.
        Engine::Object* found = Engine::Resources::Load(resource);
        if (!found) Refuse("refers to the asset '" + resource + "', which this program does not have.");
        assets.emplace_back(guid, found);
    }
    // Read with Member and not with Text, because the records' XML may well exceed the 4096 bytes
    // that Text allows. Its size is bounded only by the limit on the whole document.
    const Json& components = reader.Member(save, "components", "the save");
    if (!components.is_string()) Refuse("has component records that are not a text.");

    // Everything was read: only now is anything filled in. Duplicates fail here, before the scene changes.
    ObjectReferenceStructure mapped;
    mapped._sceneObjectReferenceStructures = mapping.roots;
    try {
        for (const auto& [guid, object] : mapping.objects) {
            mapped._sceneObjectsIDDictionary.Add(guid, Engine::Ref<Engine::SceneObject>(object));
        }
        for (const auto& [guid, component] : mapping.components) {
            mapped._componentsIDDictionary.Add(guid, Engine::Ref<Engine::Component>(component));
        }
        // Filled as a local and moved into `data` as the last step of the block, so a duplicate in
        // any of the three dictionaries leaves `data` and `structure` as they were.
        SerializableTwoWayDictionary<std::string, Engine::Ref<Engine::Object>> referenced;
        for (const auto& [guid, asset] : assets) referenced.Add(guid, Engine::Ref<Engine::Object>(asset));
        data._referencedObjectDictionary = std::move(referenced);
    } catch (const ArgumentException& error) {
        Refuse(std::string("maps one GUID or object twice: ") + error.what());
    }
    // Replaces the caller's structure whole; GUIDs it mapped before are not merged in.
    structure = std::move(mapped);
    data._referenceStructureList = std::move(nodes);
    data._destroyedSceneObjectIDList = std::move(destroyedObjects);
    data._destroyedComponentIDList = std::move(destroyedComponents);
    // Stored unparsed. Faulty XML shows up only in FromSaveableData, and until that runs
    // `_componentDictionary` still holds its earlier content.
    data._xmlComponents = components.get<std::string>();
}

void ActivityPartSaveFile::WriteFile(const std::string& path, std::string_view text) {
    // The temporary file lies in the same directory as the target, so the rename does not have to
    // cross file systems.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Flushing pushes buffered bytes out before the stream is tested, so a full disk is
        // noticed here. The enclosing block then closes the file before the rename.
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            throw IOException("Cannot write the saved scene state to " + temporary);
        }
    }
    std::error_code error;
    // An existing file is replaced only once the new content is complete; a failure before this
    // point leaves the old one untouched.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::remove(temporary.c_str());
        throw IOException("Cannot replace " + path + ": " + error.message());
    }
}

std::string ActivityPartSaveFile::ReadFile(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) throw IOException("Cannot read the saved scene state " + path + ": " + error.message());
    // Refuses by size before loading anything into memory. The length is tested again after
    // reading, because the file may have grown in between.
    if (size > MaxBytes) Refuse(path + " is larger than 16 MiB.");
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) throw IOException("Cannot read the saved scene state " + path);
    if (text.size() > MaxBytes) Refuse(path + " is larger than 16 MiB.");
    return text;
}

}  // namespace Zyvo::Training
