/*
 * Shows the pages of a document in step across a room. A button press sends a request to the
 * master, whose Turn works out the new page and sends it to all; UpdatePresentation stores and
 * renders it on each client. Load opens the deck, wires the buttons and then asks the master for
 * the current page, so a client that joins late catches up.
 */
#include "app/showroom/PDFPresentation.hpp"

#include "app/collaboration/RoomCalls.hpp"
#include "platform/room/NetworkView.hpp"
#include "platform/room/RoomClient.hpp"

namespace Zyvo::Collaboration {

using Platform::Room::CallTarget;

void PDFPresentation::Awake() {
    View()->AddCallHandler(std::string(RoomCalls::NextPage), *this, &PDFPresentation::NextPage);
    View()->AddCallHandler(std::string(RoomCalls::PreviousPage), *this, &PDFPresentation::PreviousPage);
    View()->AddCallHandler(std::string(RoomCalls::UpdatePresentation), *this,
                           &PDFPresentation::UpdatePresentation);
    View()->AddCallHandler(std::string(RoomCalls::RequestUpdate), *this, &PDFPresentation::RequestUpdate);
}

void PDFPresentation::Start() { StartCoroutine(Load()); }

void PDFPresentation::OnDestroy() {
    if (_previousButtonClickTrigger) _previousButtonClickTrigger->OnTriggerEnterEvent.RemoveAll(this);
    if (_nextButtonClickTrigger) _nextButtonClickTrigger->OnTriggerEnterEvent.RemoveAll(this);
    if (_previousButtonPointerClickTrigger) _previousButtonPointerClickTrigger->OnPlayerClick.RemoveAll(this);
    if (_nextButtonPointerClickTrigger) _nextButtonPointerClickTrigger->OnPlayerClick.RemoveAll(this);
}

Engine::Coroutine PDFPresentation::Load() {
    auto bytes = std::make_shared<std::vector<std::uint8_t>>();
    co_await SlideDeck::Fetch(_fileName, bytes, this);
    // _currentPage is passed in because an UpdatePresentation call may arrive during the fetch;
    // the deck then opens on that page.
    _deck =
        SlideDeck::Open(*bytes, _renderer.Get(), _resizeMode, _presentationRoot.Get(), _currentPage, this);
    // The buttons are wired only now, so a press during loading sends no request.
    if (_previousButtonClickTrigger)
        _previousButtonClickTrigger->OnTriggerEnterEvent.Add(
            this, "Previous", [this](Engine::Collider& o, Relay& r) { PreviousButtonClick(o, r); });
    if (_nextButtonClickTrigger)
        _nextButtonClickTrigger->OnTriggerEnterEvent.Add(
            this, "Next", [this](Engine::Collider& o, Relay& r) { NextButtonClick(o, r); });
    if (_previousButtonPointerClickTrigger)
        _previousButtonPointerClickTrigger->OnPlayerClick.Add(this, "Previous",
                                                              [this] { PreviousPointerButtonClick(); });
    if (_nextButtonPointerClickTrigger)
        _nextButtonPointerClickTrigger->OnPlayerClick.Add(this, "Next", [this] { NextPointerButtonClick(); });
    co_await Engine::NextFrame();
    // The master answers with a call to everyone, so the other clients render their current page
    // again.
    View()->Call(RoomCalls::RequestUpdate, CallTarget::MasterClient);
}

void PDFPresentation::ResizePresentation() {
    if (_deck && _deck->PageCount() > 0 && _presentationRoot) {
        // The fit follows the first page whichever page shows.
        SlideDeck::Fit(_resizeMode, *_presentationRoot, _deck->FirstPageSize());
    }
}

void PDFPresentation::Click() {
    if (_btnClick) _btnClick->PlayOneShot(_btnSFX.Get());
}

// Contacts other than a hand are ignored; a hand then takes the same path as a pointer click.
void PDFPresentation::PreviousButtonClick(Engine::Collider& other, Relay&) {
    if (!ShowroomContact::HandContact(other)) return;
    PreviousPointerButtonClick();
}

void PDFPresentation::NextButtonClick(Engine::Collider& other, Relay&) {
    if (!ShowroomContact::HandContact(other)) return;
    NextPointerButtonClick();
}

// The sound is local and immediate, even when the master goes on to ignore the request.
void PDFPresentation::PreviousPointerButtonClick() {
    Click();
    View()->Call(RoomCalls::PreviousPage, CallTarget::MasterClient);
}

void PDFPresentation::NextPointerButtonClick() {
    Click();
    View()->Call(RoomCalls::NextPage, CallTarget::MasterClient);
}

void PDFPresentation::NextPage() { Turn(true); }

void PDFPresentation::PreviousPage() { Turn(false); }

void PDFPresentation::Turn(bool next) {
    // Only the master decides on a page, so requests that reach another client are dropped.
    if (!View()->Client().IsMasterClient() || _isOnCooldown) return;
    const int pages = _deck ? _deck->PageCount() : 0;
    // Leaves before the cooldown starts, so a request without pages blocks nothing.
    if (pages == 0) return;
    // _currentPage changes only when this call comes back. A second request before that would
    // start from the same old page; the cooldown drops those that arrive within its second.
    View()->Call(RoomCalls::UpdatePresentation, CallTarget::AllViaServer,
                 static_cast<std::int32_t>(SlideDeck::Turn(_currentPage, pages, next)));
    _isOnCooldown = true;
    StartCoroutine(Cooldown());
}

Engine::Coroutine PDFPresentation::Cooldown() {
    co_await Engine::WaitForSeconds(CooldownSeconds);
    _isOnCooldown = false;
}

// The page is stored even without a deck, for Load to pick up.
void PDFPresentation::UpdatePresentation(std::int32_t pageIndex) {
    _currentPage = pageIndex;
    if (_deck) _deck->Render(pageIndex);
}

// Does not look at the cooldown, so a newcomer is answered even just after a page turn.
void PDFPresentation::RequestUpdate() {
    View()->Call(RoomCalls::UpdatePresentation, CallTarget::AllViaServer,
                 static_cast<std::int32_t>(_currentPage));
}

}  // namespace Zyvo::Collaboration
