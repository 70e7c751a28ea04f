#pragma once

#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "engine/SceneBehaviour.hpp"
#include "engine/graphics/MeshRenderer.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/physics/Collider.hpp"
#include "platform/room/NetworkBehaviour.hpp"
#include "platform/room/NetworkView.hpp"

namespace Zyvo::Collaboration {

// Paints its object in a random colour that every member shares: each member sends its own when its copy is
// created, and the last one sent wins.
class ChangeColor : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(ChangeColor, Engine::SceneBehaviour)
public:
    Engine::Ref<Platform::Room::NetworkView> relayView;
    void Start() override;
    void ChangeColour(Engine::Vector3 randomColor);
};

// A barcode that a scanner's beam scans for every member: beep and beam, then particles and a sound.
class ScannableBarcodeDaZada : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(ScannableBarcodeDaZada, Platform::Room::NetworkBehaviour)
public:
    Engine::Ref<Engine::Collider> _scannerBeamCollider;
    Engine::Ref<Engine::MeshRenderer> _scannerBeamMesh;
    Engine::Ref<Engine::AudioSource> _audioSourceScanner;
    Engine::Ref<Engine::AudioSource> _audioSourceShopping;
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
    bool _onCooldown = false;

    void Awake() override;
    void OnTriggerEnter(Engine::Collider& other) override;
    void ScanBarcode();

private:
    Engine::Coroutine Scan();
};

// A block that bobs up and down with pauses at both ends while it turns about its own up axis.
class MoveBlock : public Engine::SceneBehaviour {
    ZYVO_COMPONENT(MoveBlock, Engine::SceneBehaviour)
public:
    float moveYAmount = 20;
    float moveSpeed = 1;
    float waitTime = 5;
    float rotateSpeed = 10;
    float startY = 0;
    bool goingUp = true;
    float stoppedUntilTime = 0;
    float moveUpAmount = 0;

    void Start() override;
    void Update() override;
};

}  // namespace Zyvo::Collaboration
