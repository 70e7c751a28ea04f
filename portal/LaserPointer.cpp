/*
 * Turns text messages from a plug-in into a mark in the scene. ReceivePointerData only stores a
 * viewport position; a later "PointerClick" casts a ray from the camera through that position and
 * shows the mark at the hit point. A click therefore uses the last coordinates that were read
 * successfully, and it needs a camera, from CameraStartedEvent or already set in _eyeCamera.
 * Whether the mark is shown is held only in the renderer's enabled flag, which Update tests before
 * it rescales.
 */
#include "portal/LaserPointer.hpp"

#include "core/Error.hpp"
#include "core/TextForm.hpp"
#include "engine/Console.hpp"
#include "engine/physics/Physics.hpp"
#include "portal/CameraStreamer.hpp"
#include "portal/xapi/Json.hpp"

namespace Zyvo {
namespace {

using Portal::Xapi::Json;

// A member that is a number, or a text holding one.
float Number(const Json& json, const char* member) {
    // Throws for a missing member as well as for text that ParseFloat rejects, so the caller never
    // gets a made-up default such as 0.
    auto found = json.find(member);
    if (found == json.end())
        throw FormatException(std::string("The pointer data has no \"") + member + "\".");
    if (found->is_number()) return found->get<float>();
    if (found->is_string())
        if (auto value = ParseFloat(found->get<std::string>())) return *value;
    throw FormatException(std::string("The pointer data's \"") + member + "\" is no number.");
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA"; none for anything else.
std::optional<Engine::Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    std::string_view hex = text.substr(1);
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<int> values;
    for (char c : hex) {
        if (digit(c) < 0) return std::nullopt;
        values.push_back(digit(c));
    }
    auto channel = [&](std::size_t i, bool shortForm) {
        // A short digit counts twice: "8" gives 8 * 17 = 136, the same as "88" with 8 * 16 + 8,
        // and "F" gives the full 255.
        int v = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
        return static_cast<float>(v) / 255.0f;
    };
    if (values.size() == 3) return Engine::Color(channel(0, true), channel(1, true), channel(2, true), 1);
    if (values.size() == 6) return Engine::Color(channel(0, false), channel(1, false), channel(2, false), 1);
    if (values.size() == 8)
        return Engine::Color(channel(0, false), channel(1, false), channel(2, false), channel(3, false));
    return std::nullopt;
}

}  // namespace

void LaserPointer::Awake() {
    Show(false);
    // The engine draws without a render-pipeline asset.
    if (Engine::Renderer* renderer = _pointerRenderer.Get())
        renderer->SetSharedMaterial(_standardRP_Material.Get());
    // Registered with this as the owner, because the handler captures this: OnDestroy removes it
    // by the same owner, so the event cannot call into a destroyed component.
    Portal::CameraStreamer::CameraStartedEvent.Add(
        this, "SetTargetCamera", [this](Engine::Camera& camera) { SetTargetCamera(camera); });
}

void LaserPointer::OnDestroy() { Portal::CameraStreamer::CameraStartedEvent.RemoveAll(this); }

void LaserPointer::Update() {
    // Camera and mark can move apart between frames, so the scale is renewed while the mark is
    // visible. A hidden mark can be skipped, since Place rescales it before showing it.
    if (IsShown()) UpdateScale();
}

bool LaserPointer::IsShown() const {
    Engine::Renderer* renderer = _pointerRenderer.Get();
    return renderer && renderer->Enabled();
}

void LaserPointer::Show(bool shown) {
    if (Engine::Renderer* renderer = _pointerRenderer.Get()) renderer->SetEnabled(shown);
}

// Hides the mark because it was placed by a ray from the previous camera. The stored pointer
// position stays, so the next click works with the new camera at once.
void LaserPointer::SetTargetCamera(Engine::Camera& camera) {
    _eyeCamera = &camera;
    Show(false);
}

// The result tells whether the method name is known, not whether the text was usable: unreadable
// pointer data is logged and still gives true.
bool LaserPointer::ReceivePluginMessage(std::string_view method, std::string_view text) {
    if (method == "ReceivePointerData") {
        ReceivePointerData(text);
        return true;
    }
    if (method == "ReceiveEvent") {
        ReceiveEvent(text);
        return true;
    }
    return false;
}

void LaserPointer::ReceivePointerData(std::string_view pointerData) {
    auto fail = [this](const Error& error) {
        Engine::Console::LogError("Laser pointer data could not be read: " + error.Message, this);
    };
    try {
        Json json = Json::parse(pointerData);
        if (!json.is_object())
            return fail(Error(ErrorKind::InvalidInput, "The pointer data is no JSON object."));
        // Both coordinates go into locals and are stored last, so a message that fails at any
        // member leaves the former position in place. A y of 0.25 from the top is stored as 0.75.
        float x = Number(json, "x");
        float y = Number(json, "y");
        // Called for its check alone: a message without a numeric "a" is refused.
        Number(json, "a");
        auto color = json.find("c");
        if (color == json.end())
            return fail(Error(ErrorKind::InvalidInput, "The pointer data has no \"c\"."));
        // The colour is read but the mark is always drawn opaque red.
        if (color->is_string()) ParseHtmlColor(color->get<std::string>());
        if (Engine::Renderer* renderer = _pointerRenderer.Get())
            if (Engine::Material* material = renderer->GetMaterial())
                material->SetMainColor(Engine::Color(1, 0, 0, 1));
        // The message counts y from the top of the picture, the viewport from the bottom.
        _viewportPointerCoords = Engine::Vector3(x, 1 - y, 0);
    } catch (const std::exception& error) {
        // Parse errors and the exceptions of Number end here as a log entry and do not reach the
        // sender of the message.
        fail(Error(error.what(), std::current_exception()));
    }
}

void LaserPointer::ReceiveEvent(std::string_view eventString) {
    if (eventString == "PointerClick") {
        Engine::Console::Log("Laser pointer click", this);
        Place();
    } else if (eventString == "PointerClear") {
        Engine::Console::Log("Laser pointer clear", this);
        Show(false);
    } else if (eventString == "PointerDisabled") {
        Engine::Console::Log("Laser pointer disabled", this);
        Show(false);
    }
}

// Without a camera, or when the ray hits nothing, this returns early and a mark that is already
// shown stays where it was.
void LaserPointer::Place() {
    Engine::Camera* camera = _eyeCamera.Get();
    if (!camera) return;
    std::optional<Engine::RaycastHit> hit =
        Engine::Physics::Raycast(camera->ViewportPointToRay(_viewportPointerCoords));
    if (!hit) return;
    GetTransform().SetPosition(hit->point);
    // Scaled at the new position before it becomes visible, so it does not appear with a size that
    // belongs to the former distance.
    UpdateScale();
    Show(true);
}

void LaserPointer::UpdateScale() {
    Engine::Camera* camera = _eyeCamera.Get();
    if (!camera) return;
    float distance = Engine::Vector3::Distance(camera->GetTransform().Position(), GetTransform().Position());
    // Growing the mark in step with the distance cancels the perspective: 5 units away the scale
    // is 5 * 0.4 = 2, and 10 units away it is 4.
    GetTransform().SetLocalScale(Engine::Vector3::One() * distance * _scaleMultiplier);
}

}  // namespace Zyvo
