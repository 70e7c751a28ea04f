#pragma once

#include <string>
#include <vector>

#include "app/tools/IInteractionPointObject.hpp"
#include "app/tools/IPOIObject.hpp"
#include "app/tools/MeshSerializer.hpp"
#include "app/tools/ModelFileWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/SerializableIPObject.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/Mesh.hpp"

namespace ModelFixtures {

using namespace Zyvo::Tools;

// Stands for the collaboration layer's point-of-interest component.
class FakePOI : public Zyvo::Engine::SceneBehaviour, public IPOIObject {
    ZYVO_COMPONENT(FakePOI, Zyvo::Engine::SceneBehaviour)
public:
    // The arguments of one Initialize call, kept for comparison.
    struct Call {
        std::string name;
        bool showName = false;
        Zyvo::Engine::Color color;
        float width = 0, height = 0;
        bool fixedOrientation = false;
        std::int32_t teleportOrientation = 0;
        Zyvo::Engine::Vector3 position;
    };
    std::vector<Call> calls;
    // Answers for the getters below. Tests compare against these defaults, such as width 1.5 and
    // teleport orientation 2, so changing one changes what they must expect.
    Zyvo::Engine::Color color = Zyvo::Engine::Color::Green();
    float width = 1.5f, height = 2.5f;
    bool showName = true, fixedOrientation = false;
    std::int32_t teleportOrientation = 2;

    void Initialize(const std::string& name, bool show, Zyvo::Engine::Color c, float w, float h, bool fixed,
                    std::int32_t teleport, Zyvo::Engine::Vector3 position) override {
        // Fills Call by position, so this list must follow the order of its members. Width and
        // height share a type, and swapping them would still compile.
        calls.push_back({name, show, c, w, h, fixed, teleport, position});
    }
    Zyvo::Engine::Color POIColor() const override { return color; }
    float Width() const override { return width; }
    float Height() const override { return height; }
    bool ShowName() const override { return showName; }
    bool UseFixedOrientation() const override { return fixedOrientation; }
    std::int32_t TeleportOrientation() const override { return teleportOrientation; }
};

// Stands for the collaboration layer's interaction-point component.
class FakeIP : public Zyvo::Engine::SceneBehaviour, public IInteractionPointObject {
    ZYVO_COMPONENT(FakeIP, Zyvo::Engine::SceneBehaviour)
public:
    std::vector<SerializableIPObject> records;
    std::string name = "Screen", videoPath;
    // Selects how the serializer treats the point: 1 takes the video parameters, while 2 and 7
    // serve the tests as types without them.
    std::int32_t type = 1;
    bool loop = true, autostart = false;

    // Keeps a copy of the record, so a test can inspect it after the source has changed or gone.
    void Initialize(const SerializableIPObject& record) override { records.push_back(record); }
    std::string PointName() const override { return name; }
    bool ShowName() const override { return true; }
    std::int32_t Type() const override { return type; }
    float TVHeightScale() const override { return 0.75f; }
    float TVWidthScale() const override { return 1.25f; }
    float TVPositionY() const override { return 1.5f; }
    std::string VideoPath() const override { return videoPath; }
    bool LoopVideo() const override { return loop; }
    bool StartVideoOnAwake() const override { return autostart; }
};

// A small model: one top-level node with a part and a child, one material, a point of interest, one mesh.
inline SerializeRoot TinyRoot() {
    SerializeRoot root;
    root._colorInside = {0.5f, 0.25f, 1, 1};
    SerializableCollabMaterial red;
    red._matName = "Red";
    root._materialDic.emplace(0, red);
    SerializableNestedObjectInformation part;
    part._ID = 0;
    root._nestedObjectInformationDicList.push_back({{0, part}});
    GOSerialized box;
    box._name = "Box";
    box._uniqueIdentifier = "Part uID_7";
    box._transPos = {1, 2, 3};
    box._transRot = {0, 0, 0, 1};
    box._transSca = {1, 1, 1};
    box._materialIdx = {0};
    box._meshIndex = 0;
    box._iD = 0;
    box._parameterFlags = ParameterFlags::HasMesh | ParameterFlags::IsInteractable;
    // The child sets few fields: it is inactive and names neither mesh nor material, so a round
    // trip also covers values left at their defaults.
    GOSerialized lid;
    lid._name = "Lid";
    lid._isActive = false;
    lid._transRot = {0, 0, 0, 1};
    lid._transSca = {1, 1, 1};
    // push_back copies, so the lid must be finished before it joins the box, and the box before it
    // joins the root.
    box._children.push_back(lid);
    root._Roots.push_back(box);
    SerializablePOIObject entry;
    entry._pOIName = "Entry";
    entry._pOIColor = {0, 1, 0, 1};
    entry._width = 1;
    entry._height = 2;
    entry._teleportOrientation = 1;
    entry._position = {0, 0, 5};
    // Flags in this record are numbers, and 1 stands for true.
    entry._showPOIName = 1;
    root._POIObjects.push_back(entry);
    return root;
}

// One triangle under ID 0. The mesh is local; what is returned is its encoded bytes.
inline std::vector<MeshRecord> TinyMeshes() {
    Zyvo::Engine::Mesh triangle;
    triangle.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    triangle.SetTriangles({0, 1, 2});
    return {{0, MeshSerializer::WriteMesh(&triangle, false)}};
}

}  // namespace ModelFixtures
