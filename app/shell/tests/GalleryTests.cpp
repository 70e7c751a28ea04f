/*
 * Builds the picture gallery, the camera window and the hidden-objects list from bare scene
 * objects, and drives them by direct handler calls, raised events and activation. The fake tools
 * manager holds the photo list that the widgets read; a photo is identified by its position there,
 * with the newest at the end. Tests change that list and then refresh or reopen a widget, or raise
 * the picture event, before checking what is shown. GalleryScene and CameraWindowScene do the
 * wiring, and the widget fields are set in AddComponent callbacks.
 */
#include <gtest/gtest.h>

#include "app/shell/menus/CameraToolWindow.hpp"
#include "app/shell/menus/GalleryButtons.hpp"
#include "app/shell/menus/HiddenObjectsList.hpp"
#include "app/shell/menus/ImageGallery.hpp"
#include "app/shell/tests/MenuRig.hpp"
#include "app/shell/tests/ToolFakes.hpp"
#include "engine/Assets.hpp"
#include "engine/testing/World.hpp"
#include "engine/ui/Image.hpp"

namespace Zyvo::Shell::Testing {
namespace {

using Engine::SceneObject;
using Engine::Testing::World;

// Creates a separate texture on each call, so tests can tell photos apart by pointer; their
// contents do not matter.
Engine::Ref<Engine::Texture> NewTexture() { return &Engine::Assets::Create<Engine::Texture2D>(2, 2); }

// A pictures gallery whose content holds the template element (a button with its raw image and overlay).
struct GalleryScene {
    World world;
    FakeToolsManager tools;
    ImageGallery* gallery = nullptr;
    Engine::Transform* content = nullptr;

    // The photos are added before Build because the gallery fills itself while it is being built:
    // the tests expect the elements without a Refresh or a step.
    explicit GalleryScene(int photos = 0) {
        for (int i = 0; i < photos; ++i) tools.photos->push_back(NewTexture());
        world.Build([&] {
            auto& object = SceneObject::Create("Gallery");
            content = &world.Create("Content", &object.GetTransform()).GetTransform();
            auto& element = world.Create("Element", content);
            element.AddComponent<Engine::Button>();
            auto& raw = element.AddComponent<Engine::RawImage>();
            auto& overlay = world.Create("Overlay", &element.GetTransform()).AddComponent<Engine::Image>();
            auto& template_ = element.AddComponent<GalleryElement>([&](GalleryElement& e) {
                e.rawImage = &raw;
                e._overlayImage = &overlay;
            });
            // The template lives inside the content object and serves as an element itself, so
            // five photos give five elements and not six.
            gallery = &object.AddComponent<ImageGallery>([&](ImageGallery& g) {
                g._content = content;
                g._galleryElement = &template_;
            });
        });
    }
    // The number is the photo's index in the source list, not the place on screen: Element(0)
    // shows the oldest photo, which comes last in the display. at() throws when the index is past
    // the elements created so far.
    GalleryElement& Element(std::size_t i) { return *gallery->_galleryElements.at(i); }
    // The texture each shown element displays, in sibling order, as source indices.
    std::vector<int> ShownOrder() {
        // Walks the children in sibling order and skips inactive ones. A child is recorded only if
        // its texture and its Index point to the same photo; a mismatch leaves the entry out, so
        // the comparison with the expected order fails.
        std::vector<int> order;
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            auto* element = content->GetChild(i).GetSceneObject().GetComponent<GalleryElement>();
            if (!element->GetSceneObject().ActiveSelf()) continue;
            const Engine::Texture* texture = element->rawImage->GetTexture();
            for (std::size_t s = 0; s < tools.photos->size(); ++s) {
                if ((*tools.photos)[s].Get() == texture && element->Index == static_cast<int>(s))
                    order.push_back(static_cast<int>(s));
            }
        }
        return order;
    }
};

TEST(ImageGallery, ShowsTheNewestFirstAndHidesSurplusElements) {
    GalleryScene scene(5);
    EXPECT_EQ(scene.ShownOrder(), (std::vector<int>{4, 3, 2, 1, 0}));
    ASSERT_EQ(scene.gallery->_galleryElements.size(), 5u);

    // Drops photos 3 and 4. The list itself notifies nobody, so the gallery changes only through
    // the Refresh that follows.
    scene.tools.photos->resize(3);
    scene.gallery->Refresh();
    EXPECT_EQ(scene.ShownOrder(), (std::vector<int>{2, 1, 0}));
    // Surplus elements are hidden and kept in the list, which is why elements 3 and 4 can still be
    // reached.
    EXPECT_FALSE(scene.Element(3).GetSceneObject().ActiveSelf());
    EXPECT_FALSE(scene.Element(4).GetSceneObject().ActiveSelf());

    // Refreshing again keeps the order and one binding per element.
    scene.gallery->Refresh();
    EXPECT_EQ(scene.ShownOrder(), (std::vector<int>{2, 1, 0}));
    // The gallery has been filled three times by now. If a fill added another click handler to an
    // existing element, one click would report {1, 1} instead of {1}.
    std::vector<int> chosen;
    scene.gallery->ImageSelectedEvent.Add([&](int i) { chosen.push_back(i); });
    scene.Element(1).OnClick();
    EXPECT_EQ(chosen, (std::vector<int>{1}));

    // Without textures every element is hidden, the template included.
    scene.tools.photos->clear();
    scene.gallery->Refresh();
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FALSE(scene.Element(i).GetSceneObject().ActiveSelf()) << i;

    // A photo taken later shows at the next showing of the gallery, first.
    scene.tools.photos->push_back(NewTexture());
    scene.tools.photos->push_back(NewTexture());
    // Hiding and showing the gallery makes it read the list again, without a call to Refresh.
    scene.gallery->GetSceneObject().SetActive(false);
    scene.gallery->GetSceneObject().SetActive(true);
    EXPECT_EQ(scene.ShownOrder(), (std::vector<int>{1, 0}));
}

TEST(ImageGallery, HoverShowsTheOverlayAndTheRemoveIcon) {
    GalleryScene scene(1);
    ImagePreviewButton* preview = nullptr;
    scene.world.Build([&] {
        auto& object = SceneObject::Create("Preview");
        object.AddComponent<Engine::Button>();
        auto& raw = object.AddComponent<Engine::RawImage>();
        auto& remove = scene.world.Create("Remove", &object.GetTransform()).AddComponent<Engine::Image>();
        preview = &object.AddComponent<ImagePreviewButton>([&](ImagePreviewButton& p) {
            p._rawImage = &raw;
            p._removeImage = &remove;
        });
        // Left inactive so that the test can see SetImage activate it.
        object.SetActive(false);
    });
    Engine::PointerEventData pointer(nullptr);
    GalleryElement& element = scene.Element(0);
    // The scene never disables the overlay, so the element must have hidden it itself.
    EXPECT_FALSE(element._overlayImage->Enabled());
    element.OnPointerEnter(pointer);
    EXPECT_TRUE(element._overlayImage->Enabled());
    element.OnPointerExit(pointer);
    EXPECT_FALSE(element._overlayImage->Enabled());

    Engine::Texture* photo = (*scene.tools.photos)[0].Get();
    // The gallery's photo is handed to the preview directly; the two widgets are not connected in
    // this scene.
    preview->SetImage(photo);
    EXPECT_TRUE(preview->GetSceneObject().ActiveSelf());
    EXPECT_EQ(preview->_rawImage->GetTexture(), photo);
    // Setting a picture does not show the remove icon; that waits for the pointer.
    EXPECT_FALSE(preview->_removeImage->Enabled());
    preview->OnPointerEnter(pointer);
    EXPECT_TRUE(preview->_removeImage->Enabled());
    preview->OnPointerExit(pointer);
    EXPECT_FALSE(preview->_removeImage->Enabled());
}

TEST(EnlargedImageButton, ShowsTheChosenPhotoUntilPressed) {
    GalleryScene scene(2);
    EnlargedImageButton* enlarged = nullptr;
    scene.world.Build([&] {
        auto& object = SceneObject::Create("Enlarged");
        object.AddComponent<Engine::Button>();
        auto& raw = object.AddComponent<Engine::RawImage>();
        enlarged = &object.AddComponent<EnlargedImageButton>([&](EnlargedImageButton& b) {
            b._image = &raw;
            b._gallery = scene.gallery;
        });
    });
    // Neither component was disabled by the test, so the enlarged view starts out closed by its
    // own doing.
    EXPECT_FALSE(enlarged->Button->Enabled());
    EXPECT_FALSE(enlarged->_image->Enabled());

    scene.Element(0).OnClick();  // the element of source 0
    // The click reached the view through the gallery's selection event; the test makes no direct
    // call to the view here.
    EXPECT_TRUE(enlarged->Button->Enabled());
    EXPECT_TRUE(enlarged->_image->Enabled());
    EXPECT_EQ(enlarged->_image->GetTexture(), (*scene.tools.photos)[0].Get());

    enlarged->OnClick();
    EXPECT_FALSE(enlarged->Button->Enabled());
    EXPECT_FALSE(enlarged->_image->Enabled());

    // An index past the photos (the lists changed meanwhile) is ignored.
    enlarged->OnImageSelected(7);
    // With two photos the valid indices are 0 and 1. Index 7 must leave the view closed and log a
    // warning, not read past the list.
    EXPECT_FALSE(enlarged->_image->Enabled());
    EXPECT_TRUE(scene.world.Console().Contains(Engine::LogType::Warning, "No photo with index 7"));
}

// A camera window with its two views and the gallery button's image and icon.
struct CameraWindowScene {
    World world;
    FakeToolsManager tools;
    FakeCameraTool camera;
    CameraToolWindow* window = nullptr;
    VRMenuButton *open = nullptr, *close = nullptr;

    explicit CameraWindowScene(bool withCamera = true) {
        // Set before the window is built and opened, because a camera that turns up after the
        // opening is not picked up, as the test without a camera tool shows.
        if (withCamera) tools.camera = &camera;
        world.Build([&] {
            auto& object = SceneObject::Create("Window");
            // Starts closed, so the first SetOpen(true) is the window's first activation and
            // happens with the fields already wired.
            object.SetActive(false);
            open = &MakeButton<VRMenuButton>(nullptr, "Open");
            close = &MakeButton<VRMenuButton>(nullptr, "Close");
            auto& image = SceneObject::Create("Thumb").AddComponent<Engine::RawImage>();
            // The image is off and the icon stays on: the state of a gallery button that has no
            // photo yet.
            image.SetEnabled(false);
            auto& icon = SceneObject::Create("Icon").AddComponent<Engine::Image>();
            window = &object.AddComponent<CameraToolWindow>([&](CameraToolWindow& w) {
                w._openGalleryButton = open;
                w._closeGalleryButton = close;
                w._cameraWindow = &SceneObject::Create("CameraView");
                w._galleryWindow = &SceneObject::Create("GalleryView");
                w._galleryButtonImage = &image;
                w._galleryButtonIcon = &icon;
            });
        });
    }
    // The step after the change lets the window finish its reaction before the test looks at it.
    void SetOpen(bool open_) {
        window->GetSceneObject().SetActive(open_);
        world.Step();
    }
    // True only when the camera view is on and the gallery view is off; with both on or both off
    // it is false.
    bool CameraView() const {
        return window->_cameraWindow->ActiveSelf() && !window->_galleryWindow->ActiveSelf();
    }
};

TEST(CameraToolWindow, TheCameraToolIsShownExactlyWhileTheWindowIs) {
    CameraWindowScene scene;
    scene.SetOpen(true);
    EXPECT_TRUE(scene.tools.cameraShown);
    EXPECT_TRUE(scene.CameraView());
    // Raises the button's click event directly, which takes the pointer and any hit testing out of
    // the test.
    scene.open->Button->onClick.Raise();
    EXPECT_TRUE(scene.window->_galleryWindow->ActiveSelf());
    EXPECT_FALSE(scene.window->_cameraWindow->ActiveSelf());

    // Closed while the gallery view is showing, so the later check proves that reopening goes back
    // to the camera view.
    scene.SetOpen(false);
    EXPECT_FALSE(scene.tools.cameraShown);
    // Something else showed the tool meanwhile: reopening keeps it shown instead of toggling it off.
    scene.tools.cameraShown = true;
    scene.SetOpen(true);
    EXPECT_TRUE(scene.tools.cameraShown);
    EXPECT_TRUE(scene.CameraView());
    scene.open->Button->onClick.Raise();
    scene.close->Button->onClick.Raise();
    EXPECT_TRUE(scene.CameraView());
}

TEST(CameraToolWindow, TheGalleryButtonShowsTheNewestPhoto) {
    CameraWindowScene scene;
    scene.SetOpen(true);
    scene.camera.pictureTaken.Raise();  // no photo yet: nothing changes
    EXPECT_TRUE(scene.window->_galleryButtonIcon->Enabled());
    // Two photos are added so that the newest differs from the first; with one, picking the wrong
    // end of the list would go unnoticed.
    scene.tools.photos->push_back(NewTexture());
    scene.tools.photos->push_back(NewTexture());
    scene.camera.pictureTaken.Raise();
    EXPECT_FALSE(scene.window->_galleryButtonIcon->Enabled());
    EXPECT_TRUE(scene.window->_galleryButtonImage->Enabled());
    EXPECT_EQ(scene.window->_galleryButtonImage->GetTexture(), scene.tools.photos->back().Get());

    // The camera tool and the buttons outlive the window, so its handlers must be removed when it
    // is destroyed; otherwise later events would call into a destroyed object.
    Engine::Object::Destroy(scene.window->GetSceneObject());
    scene.world.Step();
    EXPECT_EQ(scene.camera.pictureTaken.Count(), 0u);
    EXPECT_EQ(scene.open->Button->onClick.Count(), 1u);  // only the menu button's own click is left
}

TEST(CameraToolWindow, WithoutACameraToolTheButtonKeepsItsIcon) {
    CameraWindowScene scene(false);
    scene.SetOpen(true);
    // The camera appears only after the window has opened. A photo exists and the event is raised,
    // so the icon stays solely because the window is not listening to this camera.
    scene.tools.camera = &scene.camera;
    scene.tools.photos->push_back(NewTexture());
    scene.camera.pictureTaken.Raise();
    EXPECT_TRUE(scene.window->_galleryButtonIcon->Enabled());
    EXPECT_TRUE(scene.CameraView());
}

TEST(HiddenObjectsList, FillsItsPoolFromTheTemplate) {
    World world;
    HiddenObjectsList* list = nullptr;
    Engine::Transform* parent = nullptr;
    world.Build([&] {
        auto& blueprint = SceneObject::Create("Row").AddComponent<Engine::RectTransform>();
        // The second number is the row height that the list is expected to take over; the
        // differing width of 200 would expose a mix-up.
        blueprint.SetSizeDelta({200, 40});
        parent = &SceneObject::Create("Rows").GetTransform();
        list = &SceneObject::Create("List").AddComponent<HiddenObjectsList>([&](HiddenObjectsList& l) {
            l._buttonPoolSize = 3;
            l._buttonBlueprint = &blueprint;
            l._buttonParent = parent;
        });
    });
    // The pool is complete right after Build, with no step needed.
    ASSERT_EQ(list->_buttonPool.size(), 3u);
    EXPECT_FLOAT_EQ(list->_buttonHeight, 40);
    // Three children for a pool of three: the blueprint itself was not moved under the parent.
    EXPECT_EQ(parent->ChildCount(), 3u);
    EXPECT_EQ(list->_buttonPool[2]->Parent(), parent);
}

}  // namespace
}  // namespace Zyvo::Shell::Testing
