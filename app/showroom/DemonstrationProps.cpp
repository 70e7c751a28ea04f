/*
 * Runs three independent props, two of which act through calls to the room. The colour and the
 * barcode send a call that also reaches the sender, so their effect is started only in the call's
 * handler. The block sends nothing: each client moves its own copy by its local clock and frame
 * time.
 */
#include "app/showroom/DemonstrationProps.hpp"

#include <cmath>

#include "app/collaboration/RoomCalls.hpp"
#include "engine/Random.hpp"
#include "engine/Time.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

void ChangeColor::Start() {
    relayView = GetComponent<Platform::Room::NetworkView>();
    if (!relayView) return;
    // Added before the call below, which targets this client too. The colour travels as a Vector3
    // and gets its alpha of 1 on arrival.
    relayView->AddCallHandler(std::string(RoomCalls::ChangeColour), *this, &ChangeColor::ChangeColour);
    const Engine::Color c = Engine::Random::ColorHSV();
    relayView->Call(RoomCalls::ChangeColour, CallTarget::All, Engine::Vector3(c.r, c.g, c.b));
}

void ChangeColor::ChangeColour(Engine::Vector3 randomColor) {
    if (auto* renderer = GetComponent<Engine::Renderer>())
        if (Engine::Material* material = renderer->GetMaterial())
            material->SetColor("_Color", {randomColor.x, randomColor.y, randomColor.z, 1});
}

void ScannableBarcodeDaZada::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::ScanBarcode), *this, &ScannableBarcodeDaZada::ScanBarcode);
    if (_scannerBeamMesh) _scannerBeamMesh->SetEnabled(false);
}

void ScannableBarcodeDaZada::OnTriggerEnter(Engine::Collider& other) {
    if (&other != _scannerBeamCollider.Get() || _onCooldown) return;
    View()->Call(RoomCalls::ScanBarcode, CallTarget::AllViaServer);
}

void ScannableBarcodeDaZada::ScanBarcode() { StartCoroutine(Scan()); }

Engine::Coroutine ScannableBarcodeDaZada::Scan() {
    _onCooldown = true;
    if (_audioSourceScanner) _audioSourceScanner->Play();
    if (_scannerBeamMesh) _scannerBeamMesh->SetEnabled(true);
    co_await Engine::WaitForSeconds(0.2);
    if (_scannerBeamMesh) _scannerBeamMesh->SetEnabled(false);
    if (_particleSystem) _particleSystem->Play();
    if (_audioSourceShopping) _audioSourceShopping->Play();
    // The cooldown spans beam and particles: a duration of 1.5 makes it about 1.7 seconds, no
    // particle system about 0.2.
    co_await Engine::WaitForSeconds(_particleSystem ? _particleSystem->main().duration : 0.0f);
    _onCooldown = false;
}

void MoveBlock::Start() {
    startY = GetTransform().Position().y;
    moveUpAmount = std::abs(moveYAmount);
    // With a negative amount the block starts at its top end: from y = 5 with -20, startY becomes
    // -15, the span is 20 and the first move is down.
    if (moveYAmount < 0) {
        startY -= moveUpAmount;
        goingUp = false;
    }
    stoppedUntilTime = Engine::Time::time() + waitTime;
}

void MoveBlock::Update() {
    const float now = Engine::Time::time();
    const float dt = Engine::Time::deltaTime();
    if (now > stoppedUntilTime) {
        Engine::Vector3 p = GetTransform().Position();
        if (goingUp) {
            // The limit is checked before the step, so the block can pass an end by up to one
            // frame's movement.
            if (p.y < startY + moveUpAmount) {
                p.y += dt * moveSpeed;
                GetTransform().SetPosition(p);
            } else {
                goingUp = false;
                stoppedUntilTime = now + waitTime;
            }
        } else {
            if (p.y > startY) {
                p.y -= dt * moveSpeed;
                GetTransform().SetPosition(p);
            } else {
                goingUp = true;
                stoppedUntilTime = now + waitTime;
            }
        }
    }
    // Outside the pause check, so the block keeps turning while it waits.
    GetTransform().Rotate(Engine::Vector3(0, rotateSpeed * dt, 0));
}

}  // namespace Zyvo::Collaboration
