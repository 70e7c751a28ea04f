/*
 * Checks the record types that carry materials, points of interest, interaction points and meshes
 * between the engine and a model file. Most tests run both ways: a record is applied to create
 * engine objects, and a live object is turned into a record whose fields are compared. Resources,
 * shaders and console messages are set up or read through a test world, so a world is created
 * before anything is registered. Failure cases check both the exception type and what has been
 * logged or left unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ModelFixtures.hpp"
#include "app/tools/NrbfWriter.hpp"
#include "app/tools/SceneGraphSerializer.hpp"
#include "app/tools/SerializableMesh.hpp"
#include "app/tools/SerializeRoot.hpp"
#include "core/Exceptions.hpp"
#include "engine/Assets.hpp"
#include "engine/graphics/Material.hpp"
#include "engine/graphics/RenderTexture.hpp"
#include "engine/graphics/Shader.hpp"
#include "engine/graphics/Texture2D.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Tools;
using ModelFixtures::FakeIP;
using ModelFixtures::FakePOI;

namespace {

// The full set of properties a model material declares. A material whose shader has them is read
// without an error, while one on "Unlit/Color" makes the record log an error and fall back to
// defaults.
const std::vector<std::string> kModelProperties = {
    "_Opacity",  "_Color",   "_MainTex",          "_MetalRoughness",  "_Glossiness",
    "_Metallic", "_BumpMap", "_ENABLE_PLANAR_CS", "_ENABLE_SPHERE_CS"};

// A square image of one colour, encoded as PNG. Colour and size act as markers that show which
// image ended up in which texture slot.
ByteArray Png(Color color, int size = 2) {
    Texture2D texture(size, size);
    texture.Fill(color);
    return std::make_shared<const std::vector<std::uint8_t>>(texture.EncodeToPNG());
}

// Members are initialised in declaration order, so the world exists before either shader is
// registered, and it is destroyed last.
struct Shaders {
    Testing::World world;
    Shader& modelShader = Shader::Register("Zyvo/ModelTest", ShadingModel::Lit, kModelProperties);
    // Declares the base texture and the normal map, not the metal-roughness map.
    Shader& mobileShader =
        Shader::Register("Zyvo/MobileTest", ShadingModel::Lit,
                         {"_Opacity", "_Color", "_MainTex", "_BumpMap", "_Glossiness", "_Metallic"});
};

// Leaves the normal map unset; a test that needs one adds it. Planar clipping is on, so tests of
// the off state must clear it.
SerializableCollabMaterial Record() {
    SerializableCollabMaterial record;
    record._matName = "Steel";
    record._opacity = 0.75f;
    record._color = {0.2f, 0.4f, 0.6f, 1};
    record._mainTexByteArr = Png(Color::Red());
    record._metalRoughnessByteArr = Png(Color::Blue());
    record._smoothness = 0.3f;
    record._metallic = 0.9f;
    record._enablePlanarCS = 1;
    return record;
}

}  // namespace

TEST(ModelRecords, ValueRecordsConvertAndPrint) {
    SerializableVector3 v = Vector3(1, 2.5f, -3);
    EXPECT_EQ(v.ToString(), "[1, 2.5, -3]");
    EXPECT_EQ(static_cast<Vector3>(v), Vector3(1, 2.5f, -3));
    // 0.1f has no exact binary form, yet it must print as 0.1 and not with its rounding digits.
    EXPECT_EQ(SerializableVector2(Vector2(0.1f, 0)).ToString(), "[0.1, 0]");
    SerializableQuaternion q = Quaternion::Identity();
    EXPECT_EQ(q.ToString(), "[0, 0, 0, 1]");
    EXPECT_EQ(static_cast<Quaternion>(q).w, 1.0f);
    SerializableColor c = Color(1, 0.5f, 0, 0.25f);
    EXPECT_EQ(c.ToString(), "[1, 0.5, 0, 0.25]");
    EXPECT_TRUE(c == SerializableColor(1, 0.5f, 0, 0.25f));
    EXPECT_TRUE(c != SerializableColor(1, 0.5f, 0, 0.5f));
}

TEST(ModelRecords, MaterialAppliesValuesTexturesAndClipping) {
    Shaders scene;
    Material& material = Assets::Create<Material>(&scene.mobileShader);
    SerializableCollabMaterial record = Record();
    // The 4 by 4 size sets the normal map apart from the 2 by 2 images that Record() supplies.
    record._normalMapByteArr = Png(Color::White(), 4);
    record.ApplyToMaterial(material);

    EXPECT_EQ(material.GetFloat("_Opacity"), 0.75f);
    EXPECT_EQ(material.GetColor("_Color"), Color(0.2f, 0.4f, 0.6f, 1));
    EXPECT_EQ(material.GetFloat("_Glossiness"), 0.3f);
    EXPECT_EQ(material.GetFloat("_Metallic"), 0.9f);
    // The getter returns a base texture type, so the cast is needed to read pixels; ASSERT stops
    // the test before a null pointer is used.
    auto* main = dynamic_cast<Texture2D*>(material.GetTexture("_MainTex"));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetPixel(1, 1), Color::Red());
    ASSERT_NE(material.GetTexture("_BumpMap"), nullptr);
    EXPECT_EQ(material.GetTexture("_BumpMap")->Width(), 4);
    EXPECT_EQ(material.GetTexture("_MetalRoughness"), nullptr) << "the material does not declare it";
    EXPECT_TRUE(material.IsKeywordEnabled("_ENABLE_CLIPPING"));

    // Planar off and sphere on shows that the planar flag alone decides the keyword: applying the
    // record must now switch clipping off again.
    record._enablePlanarCS = 0;
    record._enableSphereCS = 1;
    record._mainTexByteArr =
        std::make_shared<const std::vector<std::uint8_t>>(std::vector<std::uint8_t>{1, 2, 3});
    record.ApplyToMaterial(material);
    EXPECT_FALSE(material.IsKeywordEnabled("_ENABLE_CLIPPING")) << "whatever the sphere flag holds";
    EXPECT_EQ(material.GetTexture("_MainTex"), main) << "bytes that are no image leave the texture as it was";
    EXPECT_TRUE(
        scene.world.Console().Contains(LogType::Error, "Texture _MainTex of material 'Steel' is no image"));
}

// Opacity chooses the template: 1 takes the standard material with queue 2000, 0.5 the alpha one
// with queue 3000. The result is a new material, so the shared template is not changed.
TEST(ModelRecords, MaterialIsRecreatedFromTheResourceMaterials) {
    Shaders scene;
    Material& opaque = Resources::Create<Material>("Materials/StandardMaterial", &scene.modelShader);
    opaque.EnableKeyword("_ENABLE_CLIPPING");
    Resources::Create<Material>("Materials/StandardBaseAlphaMaterial", &scene.modelShader)
        .SetRenderQueue(3000);

    SerializableCollabMaterial record = Record();
    record._opacity = 1;
    // The flag is off while the template has the keyword on. Unlike ApplyToMaterial, recreating a
    // material does not carry the flag over to the keyword.
    record._enablePlanarCS = 0;
    Material& made = record.RecreateMaterial();
    EXPECT_NE(&made, &opaque);
    EXPECT_EQ(made.Name(), "Steel");
    EXPECT_EQ(made.RenderQueue(), 2000);
    EXPECT_EQ(made.GetFloat("_Metallic"), 0.9f);
    EXPECT_NE(made.GetTexture("_MetalRoughness"), nullptr);
    EXPECT_TRUE(made.IsKeywordEnabled("_ENABLE_CLIPPING")) << "keywords stay as the resource has them";

    record._opacity = 0.5f;
    EXPECT_EQ(record.RecreateMaterial().RenderQueue(), 3000);
    // With the template gone, the call throws instead of falling back to the other one.
    Resources::Remove("Materials/StandardBaseAlphaMaterial");
    EXPECT_THROW(record.RecreateMaterial(), Zyvo::InvalidOperationException);
}

TEST(ModelRecords, MaterialRecordIsTakenFromAMaterial) {
    Shaders scene;
    Material& model = Assets::Create<Material>(&scene.modelShader);
    model.SetName("Glass");
    model.SetFloat("_Opacity", 1);
    // _Opacity is 1 but the colour's alpha is 0.4, and the record must end up with 0.4.
    model.SetColor("_Color", Color(1, 1, 1, 0.4f));
    Texture2D& texture = Assets::Create<Texture2D>(3, 3);
    texture.Fill(Color::Green());
    model.SetTexture("_MainTex", &texture);
    model.SetFloat("_Glossiness", 0.8f);
    model.SetFloat("_Metallic", 0.1f);
    model.SetFloat("_ENABLE_PLANAR_CS", 0);
    model.SetFloat("_ENABLE_SPHERE_CS", 1);

    SerializableCollabMaterial record(model);
    EXPECT_EQ(record._matName, "Glass");
    EXPECT_EQ(record._opacity, 0.4f) << "a translucent colour sets the opacity";
    EXPECT_EQ(record._smoothness, 0.8f);
    EXPECT_EQ(record._enablePlanarCS, 0);
    EXPECT_EQ(record._enableSphereCS, 1);
    EXPECT_EQ(record._metalRoughnessByteArr, nullptr);
    ASSERT_NE(record._mainTexByteArr, nullptr);
    // Starts at 1 by 1, so a width of 3 afterwards can only come from the decoded image.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*record._mainTexByteArr)) << "stored as PNG";
    EXPECT_EQ(decoded.Width(), 3);
    EXPECT_EQ(decoded.GetPixel(2, 2), Color::Green());
    EXPECT_EQ(scene.world.Console().Count(LogType::Error), 0u);

    // This shader lacks most model properties. Name and colour are still taken, and the remaining
    // fields keep the record's defaults: opacity 1, smoothness 0.5, planar clipping on.
    Material& other = Assets::Create<Material>("Unlit/Color");
    other.SetName("Paint");
    other.SetColor("_Color", Color(0, 0, 1, 1));
    SerializableCollabMaterial fallback(other);
    EXPECT_TRUE(scene.world.Console().Contains(
        LogType::Error, "Material is not of type 'CollabModelMaterial'! Reverting to default..."));
    EXPECT_EQ(fallback._matName, "Paint");
    EXPECT_EQ(fallback._color, SerializableColor(0, 0, 1, 1));
    EXPECT_EQ(fallback._opacity, 1) << "defaults for what the material lacks";
    EXPECT_EQ(fallback._smoothness, 0.5f);
    EXPECT_EQ(fallback._enablePlanarCS, 1);
}

TEST(ModelRecords, ReadableTextureCopiesThePixelsAndRestoresTheTarget) {
    Testing::World world;
    RenderTexture& source = Assets::Create<RenderTexture>(4, 2);
    source.Clear(true, true, Color::Magenta());
    // A second target of another size is active, so copying from the active one instead of the
    // source would show in width and colour. It must be active again after the copy.
    RenderTexture& active = Assets::Create<RenderTexture>(1, 1);
    RenderTexture::SetActive(&active);
    Texture2D& copy = SerializableCollabMaterial::ToReadableTexture(source);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Height(), 2);
    EXPECT_EQ(copy.GetPixel(3, 1), Color::Magenta());
    EXPECT_EQ(RenderTexture::Active(), &active);
    // The active target is shared static state, so it is cleared before the world and its textures
    // go.
    RenderTexture::SetActive(nullptr);
}

TEST(ModelRecords, PointsOfInterestAreCreatedAndTaken) {
    Testing::World world;
    SceneObject& blueprint = SceneObject::CreateBlueprint("POI");
    blueprint.AddComponent<FakePOI>();
    Resources::Register("Blueprints/POIObjectBlueprint", blueprint);

    SerializablePOIObject record = ModelFixtures::TinyRoot()._POIObjects[0];
    // A flag of a point of interest is true only at exactly 1.0, so 0.5 gives false. Interaction
    // points differ: for them, as the next test shows, 0.5 counts as true.
    record._useFixedOrientation = 0.5f;
    SceneObject& made = record.CreatePOIFromData();
    ASSERT_EQ(made.GetComponent<FakePOI>()->calls.size(), 1u);
    FakePOI::Call call = made.GetComponent<FakePOI>()->calls[0];
    EXPECT_EQ(call.name, "Entry");
    EXPECT_TRUE(call.showName) << "1.0 exactly";
    EXPECT_FALSE(call.fixedOrientation) << "0.5 is not 1.0";
    EXPECT_EQ(call.color, Color(0, 1, 0, 1));
    EXPECT_EQ(call.teleportOrientation, 1);
    EXPECT_EQ(call.position, Vector3(0, 0, 5));

    SceneObject& parent = world.Create("Hall");
    // The parent's offset of 10 and the local x of 1 must give 11, which separates world from
    // local position.
    parent.GetTransform().SetPosition({10, 0, 0});
    SceneObject& poi = world.Create("Exit", &parent.GetTransform());
    poi.GetTransform().SetLocalPosition({1, 2, 3});
    poi.AddComponent<FakePOI>().fixedOrientation = true;
    SerializablePOIObject taken;
    taken.SerializablePOI(poi);
    EXPECT_EQ(taken._pOIName, "Exit");
    EXPECT_EQ(taken._position, SerializableVector3(11, 2, 3)) << "world position";
    EXPECT_EQ(taken._width, 1.5f);
    EXPECT_EQ(taken._showPOIName, 1.0f);
    EXPECT_EQ(taken._useFixedOrientation, 1.0f);
    EXPECT_EQ(taken._teleportOrientation, 2);

    Resources::Remove("Blueprints/POIObjectBlueprint");
    // The blueprint is looked up at each call, so removing it makes a record that worked before
    // throw. Below that, an object without the component is refused as an argument.
    EXPECT_THROW(record.CreatePOIFromData(), Zyvo::InvalidOperationException);
    EXPECT_THROW(taken.SerializablePOI(parent), Zyvo::ArgumentException);
}

TEST(ModelRecords, InteractionPointsAreCreatedInOrderAndTakenWithTheirVideo) {
    Testing::World world;
    SceneObject& blueprint = SceneObject::CreateBlueprint("IP");
    blueprint.AddComponent<FakeIP>();
    Resources::Register("InteractionPointObjectBlueprint", blueprint);

    SerializeRoot root;
    // The records differ by name, so the order of the created objects can be compared with the
    // order of the list.
    root._IPObjects.resize(2);
    root._IPObjects[0]._name = "First";
    root._IPObjects[0]._showName = 0.5f;
    root._IPObjects[1]._name = "Second";
    std::vector<SceneObject*> made = root.CreateIPObjectsFromData();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0]->GetComponent<FakeIP>()->records.at(0).Name(), "First");
    EXPECT_TRUE(made[0]->GetComponent<FakeIP>()->records.at(0).ShowName()) << "not 0 is true";
    EXPECT_EQ(made[1]->GetComponent<FakeIP>()->records.at(0).Name(), "Second");

    std::filesystem::path video = world.Folder() / "clip.mp4";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the serializer reads them.
    std::ofstream(video, std::ios::binary) << "mp4!";
    SceneObject& screen = world.Create("ScreenObject");
    screen.GetTransform().SetPositionAndRotation({0, 1, 2}, Quaternion::Euler(0, 90, 0));
    FakeIP& point = screen.AddComponent<FakeIP>();
    point.videoPath = video.string();
    SerializableIPObject taken;
    taken.SerializeableIPO(screen);
    EXPECT_EQ(taken.Name(), "Screen");
    EXPECT_EQ(taken._showName, 1.0f);
    EXPECT_EQ(taken._tvWidthScale, 1.25f);
    EXPECT_EQ(taken.VideoURL(), video.string());
    ASSERT_NE(taken.VideoByteArr(), nullptr);
    EXPECT_EQ(std::string(taken.VideoByteArr()->begin(), taken.VideoByteArr()->end()), "mp4!");
    EXPECT_EQ(taken._loopVideo, 1.0f);
    EXPECT_EQ(taken._startVideoOnAwake, 0.0f);
    EXPECT_EQ(taken.Position(), Vector3(0, 1, 2));
    EXPECT_EQ(taken.Rotation(), Quaternion::Euler(0, 90, 0));

    // A missing video is not fatal: a plain log message is written, the bytes stay null and the
    // loop and autostart flags are still stored. Autostart is switched on here to show that.
    point.videoPath = (world.Folder() / "gone.mp4").string();
    point.autostart = true;
    SerializableIPObject missing;
    missing.SerializeableIPO(screen);
    EXPECT_TRUE(world.Console().Contains(LogType::Log, "Couldn't find file at '" + point.videoPath + "'"));
    EXPECT_EQ(missing._videoByteArr, nullptr);
    EXPECT_EQ(missing._startVideoOnAwake, 1.0f) << "the flags are stored all the same";

    point.videoPath = world.Folder().string();  // there, but no file to read
    SerializableIPObject unreadable;
    EXPECT_THROW(unreadable.SerializeVideoParams(point), Zyvo::IOException);
    EXPECT_TRUE(world.Console().Contains(
        LogType::Error, "Trying to read from file " + point.videoPath + " but something went wrong: "));
    // The point has loop set to true, yet the record still holds 0: the read error leaves the
    // function before the flags are stored.
    EXPECT_EQ(unreadable._loopVideo, 0.0f);

    point.type = 2;
    SerializableIPObject slideshow;
    slideshow.SerializeableIPO(screen);
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "No function for Serializing Slideshow exists yet!"));
    // An unknown type is logged as an error and does not throw, just like the slideshow type
    // before it.
    point.type = 7;
    slideshow.SerializeableIPO(screen);
    EXPECT_TRUE(
        world.Console().Contains(LogType::Error, "Error during type specific serializing of Screen!"));
    EXPECT_EQ(slideshow._videoURL, "") << "no video parameters for other types";
}

TEST(ModelRecords, BareGraphFileRoundTrips) {
    Testing::World world;
    SerializeRoot root = ModelFixtures::TinyRoot();
    std::filesystem::path file = world.Folder() / "graph.bin";
    root.Serialize(file);
    EXPECT_EQ(SerializeRoot::Deserialize(file), root);
    // Serialize must not leave a temporary file next to its target after a successful write.
    for (const auto& entry : std::filesystem::directory_iterator(world.Folder())) {
        EXPECT_EQ(entry.path().string().find(".part"), std::string::npos) << "nothing left beside the file";
    }

    EXPECT_THROW(root.Serialize(world.Folder() / "missing" / "graph.bin"), Zyvo::IOException);
    EXPECT_THROW(SerializeRoot::Deserialize(world.Folder() / "none.bin"), Zyvo::IOException);
    Zyvo::Tools::Nrbf::Graph graph = SceneGraphSerializer::ToGraph(root);
    graph.root = graph.At(graph.root).values[4].object;  // the _Roots list
    std::vector<std::uint8_t> listOnly = Zyvo::Tools::Nrbf::WriteGraph(graph);
    // Replaces the earlier graph with a valid stream whose root has the wrong type. The temporary
    // stream is closed, and so flushed, before Deserialize opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(listOnly.data()), static_cast<std::streamsize>(listOnly.size()));
    EXPECT_THROW(SerializeRoot::Deserialize(file), Zyvo::FormatException);
}

TEST(ModelRecords, WholeMeshesRoundTripBySubmeshKey) {
    Testing::World world;
    Mesh mesh = Mesh::CreateCube();
    mesh.SetName("Cube");
    mesh.uv2 = mesh.uv;
    mesh.colors.assign(mesh.vertices.size(), Color::Yellow());
    // Copied first, because the calls below change the mesh whose index list is being split: the
    // first 6 indices (two triangles) go to submesh 0 and the rest to submesh 1.
    std::vector<int> all = mesh.triangles;
    mesh.SetSubMeshCount(2);
    mesh.SetTriangles(std::vector<int>(all.begin(), all.begin() + 6), 0);
    mesh.SetTriangles(std::vector<int>(all.begin() + 6, all.end()), 1);

    SerializableMesh record(mesh);
    ASSERT_EQ(record._triangles.size(), 2u);
    Mesh& made = record.CreateMeshFromData();
    EXPECT_EQ(made.Name(), "Cube");
    EXPECT_EQ(made.vertices, mesh.vertices);
    EXPECT_EQ(made.uv2, mesh.uv2);
    EXPECT_EQ(made.colors, mesh.colors);
    EXPECT_EQ(made.SubMeshCount(), 2u);
    EXPECT_EQ(made.GetTriangles(1), mesh.GetTriangles(1));

    // Leaves keys 1 and 5, so there are still two entries but none for submesh 0. Creating the
    // mesh looks submeshes up by number and not by position in the map, so it must throw.
    record._triangles.erase(0);
    record._triangles[5] = {};
    EXPECT_THROW(record.CreateMeshFromData(), Zyvo::KeyNotFoundException);
}
