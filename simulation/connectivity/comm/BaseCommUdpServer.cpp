/*
 * Receives datagrams in sessions, each with its own socket, and answers through the current one.
 * StartListening swaps in a new session, stops the old one and posts Run; Run picks an address,
 * binds and schedules Receive, whose completion raises the data event and schedules the next
 * Receive. Stop breaks this chain through a flag tested under the session's lock. _sessionLock
 * guards which session is current and _lock the last sender; Send takes _lock before the session's
 * lock, and that order must stay.
 */
#include "simulation/connectivity/comm/BaseCommUdpServer.hpp"

#include "simulation/connectivity/comm/CommText.hpp"
#include "simulation/connectivity/comm/detail/IoThreads.hpp"
#include "simulation/connectivity/comm/detail/Net.hpp"
#include "simulation/kernel/KernelLog.hpp"

namespace Zyvo::Util::Comm {
using Zyvo::Simulator::KernelLog::ErrorLog;

// One listening period: its socket once bound, the pause between two receives, and the flag that ends it.
struct detail::UdpServerSession {
    explicit UdpServerSession(asio::io_context& io)
        : socket(io), pause(io), buffer(BaseCommUdpServer::ReceiveCapacity) {}
    // Guards the two flags and the calls on the socket and timer, which Stop and Send may reach
    // from other threads. The buffer and from belong to the one pending receive and its
    // completion.
    std::mutex lock;
    // Never goes back to false: a restart makes a new session.
    bool stopped = false;
    // Stays true after Stop, so it does not show that the socket is still open.
    bool bound = false;
    asio::ip::udp::socket socket;
    asio::steady_timer pause;
    std::vector<std::uint8_t> buffer;
    asio::ip::udp::endpoint from;

    bool Stopped() {
        std::lock_guard guard(lock);
        return stopped;
    }
    void Stop() {
        std::lock_guard guard(lock);
        // Set before the close, under the same lock: the aborted receive completes with an error,
        // finds the flag and ends without reporting a failure.
        stopped = true;
        std::error_code ignored;
        socket.close(ignored);
        pause.cancel();
    }
    // Runs next after the pause, unless stopped meanwhile.
    template <class Next>
    void After(std::chrono::milliseconds time, Next next) {
        std::lock_guard guard(lock);
        if (stopped) return;
        pause.expires_after(time);
        pause.async_wait([next = std::move(next)](std::error_code cancelled) {
            // A timer that had already expired when Stop cancelled it still arrives here without
            // an error, so next must test the flag itself, as Receive does.
            if (!cancelled) next();
        });
    }
};

using Session = detail::UdpServerSession;

BaseCommUdpServer::BaseCommUdpServer()
    : ServerCore(3001), _lister(detail::LocalIPv4Addresses), _io(std::make_unique<detail::IoThreads>(1)) {}

BaseCommUdpServer::~BaseCommUdpServer() {
    // Set before Dispose, so that a StartListening from a handler or another thread cannot open a
    // new session during destruction.
    _closing = true;
    Dispose();
    _io.reset();
}

void BaseCommUdpServer::Dispose() {
    Disconnect();
    DataReceived.Clear();
    StatusChanged.Clear();
}

void BaseCommUdpServer::SetAddressLister(std::function<std::vector<std::string>()> lister) {
    // Read by the next Run; a session already bound keeps its address. An empty function counts as
    // an empty list and ends in Failed.
    std::lock_guard guard(_sessionLock);
    _lister = std::move(lister);
}

std::optional<IPEndPoint> BaseCommUdpServer::LastEndPoint() const {
    std::lock_guard guard(_lock);
    return _lastEndPoint;
}

// The status event is raised once, whether or not the status was this already.
void BaseCommUdpServer::Failed() {
    _status.Set(StatusTexts::FailedConnection);
    StatusChanged.Raise(*this, StatusTexts::FailedConnection);
}

void BaseCommUdpServer::StartListening() {
    if (_closing) return;
    donotreconnect = false;
    try {
        _io->Start();
        auto session = std::make_shared<Session>(_io->Context());
        std::shared_ptr<Session> previous;
        {
            std::lock_guard guard(_sessionLock);
            // Tested again under the lock: a session stored before the destructor's Disconnect
            // takes this lock is found and stopped by it, and a later caller sees _closing here.
            if (_closing) return;
            previous = std::exchange(_session, session);
        }
        // Closes the old socket before Run is posted to bind the new one.
        if (previous) previous->Stop();
        asio::post(_io->Context(), [this, session] { Run(session); });
        Zyvo::Simulator::KernelLog::Log("Started UdpServer's UDP Receiver Thread!\n");
    } catch (const std::exception& failure) {
        detail::WriteLine(std::string("An UDP Exception has occurred!") + failure.what());
    }
}

void BaseCommUdpServer::Run(const std::shared_ptr<Session>& session) {
    std::string address;
    std::function<std::vector<std::string>()> lister;
    {
        std::lock_guard guard(_sessionLock);
        if (_addressSet) address = _ipAddressString;
        lister = _lister;
    }
    if (address.empty()) {
        std::vector<std::string> candidates;
        try {
            // Called on a copy with no lock held, so a slow lister does not block StartListening
            // or Disconnect.
            candidates = lister ? lister() : std::vector<std::string>();
        } catch (const std::exception& failure) {
            ErrorLog(std::string("basecomm udp server could not find localhost ") + failure.what());
            return;
        }
        for (const std::string& candidate : candidates) {
            // Compares text and takes the first match in the lister's order: if the second and
            // third entries both begin with 192, the second is used.
            if (candidate.starts_with("192")) {
                address = candidate;
                break;
            }
        }
        if (address.empty()) {
            Failed();
            return;
        }
    }
    try {
        detail::CheckPort(_port.load());
        auto ip = detail::ResolveIPv4(address);
        if (!ip) throw detail::SocketError("No IPv4 address for " + address);
        {
            std::lock_guard guard(session->lock);
            // Test and open share one lock: either Stop came first and nothing is opened, or it
            // comes later and closes the open socket.
            if (session->stopped) return;
            asio::ip::udp::endpoint local(*ip, static_cast<unsigned short>(_port.load()));
            session->socket.open(local.protocol());
            session->socket.set_option(asio::socket_base::reuse_address(true));
            session->socket.bind(local);
            session->bound = true;
        }
    } catch (const std::exception& failure) {
        // An ended session must not overwrite the status set by Disconnect or by its successor.
        if (session->Stopped()) return;
        ErrorLog(std::string("A Socket Exception has occurred!") + failure.what());
        Failed();
        return;
    }
    SetStatus(StatusTexts::Connected);
    Zyvo::Simulator::KernelLog::Log("UdpClient is connected through UDP.");
    session->After(std::chrono::milliseconds(10), [this, session] { Receive(session); });
}

void BaseCommUdpServer::Receive(const std::shared_ptr<Session>& session) {
    std::lock_guard guard(session->lock);
    if (session->stopped) return;
    // Only one receive is pending at a time, so buffer and from are not overwritten while the
    // completion uses them. The captured session keeps both alive.
    session->socket.async_receive_from(
        asio::buffer(session->buffer), session->from,
        [this, session](std::error_code error, std::size_t count) {
            if (session->Stopped()) return;
            try {
                if (error) throw std::system_error(error);
                IPEndPoint from = detail::EndPointOf(session->from);
                {
                    // Stored before the event, so a handler can answer this sender through Send
                    // without a destination. The lock is released again before the handlers run.
                    std::lock_guard guard(_lock);
                    _lastEndPoint = from;
                }
                std::vector<std::uint8_t> copy(session->buffer.begin(),
                                               session->buffer.begin() + static_cast<std::ptrdiff_t>(count));
                DataReceived.Raise(from, copy, static_cast<int>(count));
            } catch (const std::exception& failure) {
                ErrorLog(std::string("A Socket Exception has occurred!") + failure.what());
                Failed();
                // Returning without After ends the chain: nothing more is received until
                // StartListening makes a new session.
                return;
            }
            session->After(std::chrono::milliseconds(5), [this, session] { Receive(session); });
        });
}

void BaseCommUdpServer::Send(const std::vector<std::uint8_t>& buffer,
                             const std::optional<IPEndPoint>& destination) {
    std::shared_ptr<Session> session = CurrentSession();
    if (!session) return;
    {
        std::lock_guard guard(session->lock);
        // Before the bind, or after a failed one, the datagram is dropped silently.
        if (!session->bound) return;
    }
    std::lock_guard guard(_lock);
    detail::SendGuarded(
        [&] {
            std::optional<IPEndPoint> target = destination ? destination : _lastEndPoint;
            if (!target)
                throw Zyvo::ArgumentNullException::For("remoteEP",
                                                       "No destination and no datagram received yet.");
            auto ip = detail::ResolveIPv4(target->Address);
            if (!ip) throw Zyvo::ArgumentException::For("remoteEP", "No IPv4 address for " + target->Address);
            // Checked before the cast below, which would wrap: 70000 would become port 4464.
            if (target->Port < 0 || target->Port > 65535)
                throw Zyvo::ArgumentOutOfRangeException::For("remoteEP", "The port is out of range.");
            std::lock_guard socketGuard(session->lock);
            // The session may have been stopped since the bound test above. The session's lock is
            // held only inside this lambda, as the Disconnect in the second one takes it again in
            // Stop.
            if (session->stopped) throw detail::ClosedError();
            std::error_code error;
            session->socket.send_to(asio::buffer(buffer),
                                    asio::ip::udp::endpoint(*ip, static_cast<unsigned short>(target->Port)),
                                    0, error);
            if (error) throw detail::SocketError("Could not send a datagram: " + error.message());
        },
        [this] { Disconnect(true); });
}

void BaseCommUdpServer::Disconnect() { Disconnect(false); }

void BaseCommUdpServer::DisconnectAndReEstablish() { Disconnect(true); }

void BaseCommUdpServer::Disconnect(bool reconnect) {
    // Stays set until StartListening clears it, so a later Disconnect(true), say from a failed
    // Send, does not reopen a server that was closed on purpose.
    if (!reconnect) donotreconnect = true;
    _connected = false;
    std::shared_ptr<Session> session;
    {
        std::lock_guard guard(_sessionLock);
        // Moving leaves _session null, so of two concurrent calls only one gets the session to
        // stop.
        session = std::move(_session);
    }
    if (session) session->Stop();
    SetStatus(StatusTexts::Disconnected);
    // Tested after the status event, so a handler that calls plain Disconnect there prevents the
    // restart.
    if (!donotreconnect) StartListening();
}

}  // namespace Zyvo::Util::Comm
