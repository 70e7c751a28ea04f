/*
 * Converts a point of interest between its scene object and its stored record. Loading passes the
 * fields one by one to the blueprint's component, and saving collects them from that component and
 * the scene object.
 */
#include "app/tools/SerializablePOIObject.hpp"

#include "app/tools/IPOIObject.hpp"
#include "app/tools/ModelBlueprints.hpp"
#include "core/Exceptions.hpp"
#include "engine/SceneObject.hpp"

namespace Zyvo::Tools {

Engine::SceneObject& SerializablePOIObject::CreatePOIFromData() const {
    auto [created, poi] = InstantiateBlueprint<IPOIObject>("POIObjectBlueprint");
    // Flags must equal 1 exactly: a stored 0.5 reads as false. The writer below stores just 1 or
    // 0, so its flags survive the round trip.
    poi.Initialize(_pOIName, _showPOIName == 1.0f, _pOIColor, _width, _height, _useFixedOrientation == 1.0f,
                   _teleportOrientation, _position);
    return created;
}

void SerializablePOIObject::SerializablePOI(const Engine::SceneObject& poi) {
    const auto* point = poi.GetComponent<IPOIObject>();
    // Checked before the first assignment, so a failed call leaves the record as it was.
    if (point == nullptr) throw ArgumentException("'" + poi.Name() + "' is no point of interest");
    _pOIName = poi.Name();
    _pOIColor = point->POIColor();
    _width = point->Width();
    _height = point->Height();
    _useFixedOrientation = point->UseFixedOrientation() ? 1.0f : 0.0f;
    _teleportOrientation = point->TeleportOrientation();
    _position = poi.GetTransform().Position();
    _showPOIName = point->ShowName() ? 1.0f : 0.0f;
}

}  // namespace Zyvo::Tools
