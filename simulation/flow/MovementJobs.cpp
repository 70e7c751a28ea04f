/*
 * Runs movements as jobs: Execute raises JobStarted, subscribes to the controller's arrival event
 * and then sets the destination, and the arrival handler raises JobFinished. LinearMovementJob
 * also enables its controller and tests the arrival before it finishes. The handlers capture the
 * job, so Dispose, which the destructors call too, has to take them off the controller.
 */
#include "simulation/flow/MovementJobs.hpp"

#include "core/TextForm.hpp"
#include "simulation/kernel/Environment.hpp"

namespace Zyvo::Simulator::MovementController {

namespace {
constexpr const char* ReachedTag = "MovementJob.OnDestinationReached";

void Debug(const std::string& line) {
    if (Utils::Environment::DebugEnabled()) Utils::Environment::CurrentEnvironment()->DebugLog(line);
}
}  // namespace

void LinearMovementJob::Execute() {
    Start();
    if (!_controller) return;
    _controller->OnDestinationReached.Add(this, ReachedTag, [this](SimpleMovementController<float>& sender) {
        _controller_DestinationReached(sender);
    });
    // The destination goes in before the controller is enabled, so that it is not enabled on the
    // one it had before.
    _controller->SetCurrentDestination(_destination);
    _controller->SetEnabled(true);
}

void LinearMovementJob::_controller_DestinationReached(SimpleMovementController<float>&) {
    // The event alone does not end the job: while CheckReachedDestination is false the job stays
    // open, and the handler remains for the next arrival.
    if (_controller->CheckReachedDestination()) Finish();
}

void LinearMovementJob::Dispose() {
    if (_controller) _controller->OnDestinationReached.RemoveAll(this);
}

std::string LinearMovementJob::ToString() const {
    return "LinearMovementJob to dest " + Zyvo::ToText(static_cast<double>(_destination));
}

void SimpleMovementJob::Execute() {
    Debug("Starting SimpleMovementJob " + Zyvo::ToText(static_cast<double>(destination)));
    JobStarted.Raise(*this);
    if (!movementcontroller) return;
    movementcontroller->OnDestinationReached.Add(this, ReachedTag, [this](SimpleMovementController<float>&) {
        Debug("Finishing SimpleMovementJob " + Zyvo::ToText(static_cast<double>(destination)));
        JobFinished.Raise(*this);
    });
    movementcontroller->SetCurrentDestination(destination);
}

void SimpleMovementJob::Dispose() {
    if (movementcontroller) movementcontroller->OnDestinationReached.RemoveAll(this);
}

void XYMovementJob::Execute() {
    JobStarted.Raise(*this);
    if (Utils::IEnvironment* env = Utils::Environment::CurrentEnvironment()) {
        env->Log("Executing XYMovementJob with destination " + destination.ToString());
    }
    if (!movementcontroller) return;
    // Added before SetCurrentDestination, because an arrival reported during that call would
    // otherwise go unheard and leave the job open.
    movementcontroller->OnDestinationReached.Add(
        this, ReachedTag, [this](IXYMovementController&) { JobFinished.Raise(*this); });
    movementcontroller->SetCurrentDestination(destination);
}

void XYMovementJob::Dispose() {
    if (movementcontroller) movementcontroller->OnDestinationReached.RemoveAll(this);
}

}  // namespace Zyvo::Simulator::MovementController
