#include "engine/ui/Button.hpp"
#include "engine/ui/tests/UiFixture.hpp"

using namespace Zyvo::Engine;
using namespace Zyvo::Engine::UiTesting;

TEST(EventSystem, WorldSpaceCanvasesAreHitThroughTheMainCamera) {
    UiWorld ui;
    SceneObject& eye = ui.world.Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();
    ui.canvas->renderMode = RenderMode::WorldSpace;
    ui.canvas->GetTransform().SetPosition({0, 0, 0});
    ui.canvas->GetTransform().SetLocalScale({0.01f, 0.01f, 0.01f});
    SceneObject& object = ui.Element("Teleport", {0, 0}, {200, 100});
    object.AddComponent<Image>();
    int clicks = 0;
    object.AddComponent<Button>().onClick.Add([&] { ++clicks; });

    ui.Click({640, 360});
    EXPECT_EQ(clicks, 1);
    // Two world units wide at 10 units away: about 62 pixels each side of the centre.
    ui.Click({640 + 50, 360});
    ui.Click({640 + 80, 360});
    EXPECT_EQ(clicks, 2);
    // Seen from behind, the reversed graphic is ignored.
    eye.GetTransform().SetPosition({0, 0, 10});
    eye.GetTransform().SetRotation(Quaternion::Euler(0, 180, 0));
    ui.Click({640, 360});
    EXPECT_EQ(clicks, 2);
}
