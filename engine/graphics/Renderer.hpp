#pragma once

#include <cstddef>
#include <map>
#include <vector>

#include "engine/Bounds.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/graphics/Material.hpp"

namespace Zyvo::Engine {

class RenderContext;

// The base of everything a camera draws: materials (shared, or instances made for this renderer on first
// access of Material/Materials), property blocks for the whole renderer or one material slot, and the
// world bounds. Drawn when enabled, active in the hierarchy and on a layer of the camera's culling mask.
class Renderer : public Behaviour {
    ZYVO_COMPONENT(Renderer, Behaviour)
public:
    ~Renderer() override;

    Material* SharedMaterial() const;
    void SetSharedMaterial(Material* material);
    std::vector<Material*> SharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // The first slot's instance: a copy of its shared material named "<name> (Instance)", made once and kept
    // in the slot. Null when the slot is empty.
    Material* GetMaterial();
    void SetMaterial(Material* material) { SetSharedMaterial(material); }
    // Instances of every slot.
    std::vector<Material*> GetMaterials();
    void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }
    std::size_t MaterialCount() const { return _materials.size(); }

    // Values over the materials' own; an empty block removes it.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, std::size_t materialIndex);
    // Copies the renderer's block (or empties `block` when there is none).
    void GetPropertyBlock(MaterialPropertyBlock& block) const;
    void GetPropertyBlock(MaterialPropertyBlock& block, std::size_t materialIndex) const;
    bool HasPropertyBlock() const;
    // The block for one slot: the slot's own, else the renderer's; null when neither is set.
    const MaterialPropertyBlock* PropertyBlockFor(std::size_t materialIndex) const;

    // World-space bounds; a point at the object's position when there is nothing to draw.
    virtual Bounds GetBounds() const;
    // Lower draws first among transparent renderers.
    int sortingOrder = 0;
    // Set by the last render; a copy starts unseen.
    NotCopied<bool> isVisible;

    // The first material's render queue (2000 without one).
    int RenderQueue() const;
    // Drawn after the opaque ones, back to front: by default when the first material's render queue is
    // above 2500.
    virtual bool IsTransparent() const;
    // Draws into the camera's target; called by the camera.
    virtual void Render(RenderContext& context) { (void)context; }

    void OnDestroy() override;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    Material* Instance(std::size_t index);

    std::vector<Ref<Material>> _materials;
    // Instances this renderer made, destroyed with it; a copy has none of its own.
    NotCopied<std::vector<Ref<Material>>> _instances;
    MaterialPropertyBlock _block;
    std::map<std::size_t, MaterialPropertyBlock> _slotBlocks;
};

}  // namespace Zyvo::Engine
