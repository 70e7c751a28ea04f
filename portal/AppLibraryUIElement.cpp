#include "portal/AppLibraryUIElement.hpp"

#include "core/Exceptions.hpp"
#include "portal/PortalHost.hpp"

namespace Zyvo::Portal {

void AppLibraryUIElement::Awake() {
    if (Engine::Button* button = _button.Get())
        button->onClick.Add(this, "Clicked", [this] { Clicked.Raise(*this); });
}

void AppLibraryUIElement::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Clear();
    if (Engine::RawImage* image = _backgroundImage.Get()) Destroy(image->GetTexture());
}

void AppLibraryUIElement::Initialize(const std::string& appName, Engine::Texture* thumbnail) {
    ClearState();
    LoadAppInfo(appName, thumbnail);
}

void AppLibraryUIElement::ClearState() {
    if (Engine::Text* name = _appNameField.Get()) name->SetText("");
    if (Engine::RawImage* image = _backgroundImage.Get()) image->SetEnabled(false);
}

void AppLibraryUIElement::LoadAppInfo(const std::string& appName, Engine::Texture* thumbnail) {
    Engine::Text* name = _appNameField.Get();
    Engine::RawImage* image = _backgroundImage.Get();
    if (!name || !image)
        return LogException(
            Error(ErrorKind::State, "The tile " + GetSceneObject().Name() + " lacks its name or image."));
    try {
        name->SetText(appName);
        image->SetTexture(thumbnail);
        image->SetEnabled(thumbnail != nullptr);
    } catch (const std::exception& error) {
        LogException(error);
    }
}

void AppLibraryUIElement::SetThumbnail(Engine::Texture* thumbnail) {
    if (Engine::RawImage* image = _backgroundImage.Get()) {
        image->SetTexture(thumbnail);
        image->SetEnabled(true);
    }
}

}  // namespace Zyvo::Portal
