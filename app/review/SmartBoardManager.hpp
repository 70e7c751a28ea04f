#pragma once

#include <string>

#include "engine/Ref.hpp"
#include "engine/StaticInstance.hpp"
#include "platform/room/NetworkBehaviour.hpp"

namespace Zyvo::Tools {

class MarkerObject;
class Smartboard;

// The smartboard's networked singleton (the first one created): it sends the markers' room calls and streams
// the value sliders from the view's owner to everyone else. A marker is named on the wire by its index in the
// board's `Markers`, the same list in the same order on every client.
class SmartBoardManager : public Platform::Room::NetworkBehaviour {
    ZYVO_COMPONENT(SmartBoardManager, Platform::Room::NetworkBehaviour)
public:
    static SmartBoardManager* INSTANCE() { return _instance.Get(); }

    Engine::Ref<Smartboard> smartboard;

    // The local VR player's hands go into the board's hand list.
    void AssignHands();

    // Buffered, via the server, once for every index at which the marker stands.
    void MarkerIsInHand(MarkerObject& currentGrabbedMarker, bool isMarkerInHand);
    // Buffered, via the server, for the first index only; nothing for a marker that is not listed.
    void ResetMarkerPosition(MarkerObject& currentGrabbedMarker);
    // The marker stands in the board's Markers.
    bool Lists(const MarkerObject& marker) const;
    // To all clients, not buffered.
    void ToggleMarkerMenu(const std::string& menuName, bool isActive);

    void RelayMarkerIsInHand(std::int32_t markerID, bool isMarkerInHand);
    void RelayResetMarkerPosition(std::int32_t markerID);
    void RelayToggleMarkerMenu(std::string menuName, bool isActive);

    // Kept empty: nothing settles what they should do.
    void ToggleHoloMenu() {}
    void RelayToggleHoloMenu() {}
    void ToggleTabBrowser() {}
    void ToggleTab() {}
    void SetTabMaximized() {}
    void SetTabMinimized() {}

    // Some slider's value differs from the one last received from the room.
    bool HasSlidersChanged() const;
    void OnSerializeView(Platform::Room::ViewStream& stream,
                         const Platform::Room::DeliveryInfo& info) override;

    void Awake() override;
    void OnDestroy() override;

private:
    MarkerObject* MarkerAt(std::int32_t markerID) const;

    inline static Engine::StaticInstance<SmartBoardManager> _instance;
};

}  // namespace Zyvo::Tools
