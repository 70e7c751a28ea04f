/*
 * Holds a renderer's material slots and property blocks and answers what to draw each slot with.
 * Shared access returns what a slot refers to, while GetMaterial and GetMaterials go through
 * Instance, which swaps a private copy into the slot. Those copies are recorded in _instances so
 * that OnDestroy can destroy them.
 */
#include "engine/graphics/Renderer.hpp"

#include <algorithm>
#include <memory>

#include "engine/Assets.hpp"
#include "engine/SceneObject.hpp"
#include "engine/Transform.hpp"

namespace Zyvo::Engine {

Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial() const { return _materials.empty() ? nullptr : _materials.front().Get(); }

void Renderer::SetSharedMaterial(Material* material) {
    // Only the first slot changes; later slots keep their materials.
    if (_materials.empty()) {
        _materials.emplace_back(material);
    } else {
        _materials.front() = material;
    }
}

std::vector<Material*> Renderer::SharedMaterials() const {
    std::vector<Material*> out;
    for (const auto& m : _materials) out.push_back(m.Get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    _materials.assign(materials.begin(), materials.end());
}

// The index must be below the slot count, which both callers ensure.
Material* Renderer::Instance(std::size_t index) {
    Material* shared = _materials[index].Get();
    if (!shared) return nullptr;
    for (const auto& own : _instances) {
        // The slot already holds a copy made here, so a second access does not copy the copy.
        if (own.Get() == shared) return shared;
    }
    auto copy = std::make_unique<Material>(*shared);
    copy->SetName(shared->Name() + " (Instance)");
    auto& instance = static_cast<Material&>(Assets::Adopt(std::move(copy)));
    // From here on SharedMaterial returns the instance too. Two slots with the same shared
    // material still get one instance each, since only the slot at this index is replaced.
    _materials[index] = &instance;
    _instances.emplace_back(&instance);
    return &instance;
}

Material* Renderer::GetMaterial() { return _materials.empty() ? nullptr : Instance(0); }

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    for (std::size_t i = 0; i < _materials.size(); ++i) out.push_back(Instance(i));
    return out;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { _block = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, std::size_t materialIndex) {
    // Erasing keeps empty blocks out of the map, so HasPropertyBlock need only test whether the
    // map is empty, and the slot falls back to the renderer's block.
    if (block.IsEmpty()) {
        _slotBlocks.erase(materialIndex);
    } else {
        _slotBlocks[materialIndex] = block;
    }
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = _block; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, std::size_t materialIndex) const {
    auto it = _slotBlocks.find(materialIndex);
    block = it == _slotBlocks.end() ? MaterialPropertyBlock() : it->second;
}

bool Renderer::HasPropertyBlock() const { return !_block.IsEmpty() || !_slotBlocks.empty(); }

const MaterialPropertyBlock* Renderer::PropertyBlockFor(std::size_t materialIndex) const {
    auto it = _slotBlocks.find(materialIndex);
    // The slot's block hides the renderer's entirely; they are not merged. With _Color in the
    // renderer's block and only _Cutoff in the slot's, the slot sees no _Color from either.
    if (it != _slotBlocks.end()) return &it->second;
    return _block.IsEmpty() ? nullptr : &_block;
}

int Renderer::RenderQueue() const {
    const Material* material = SharedMaterial();
    return material ? material->RenderQueue() : 2000;
}

bool Renderer::IsTransparent() const { return RenderQueue() > 2500; }

Bounds Renderer::GetBounds() const { return Bounds(GetTransform().Position(), Vector3::Zero()); }

void Renderer::OnDestroy() {
    // This includes instances whose slot has since been given another material, as the setters
    // leave _instances alone.
    for (auto& own : _instances) Object::Destroy(own.Get());
    _instances.clear();
}

}  // namespace Zyvo::Engine
