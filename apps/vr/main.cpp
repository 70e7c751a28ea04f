// The VR front end: the engine with the start-up scene and the VR player scene (or the shipped training with
// the VR learner) over a simulated headset and two controllers, run headless for a frame budget with scripted
// input. Every console line goes to standard output.
#include "apps/common/FrontEnd.hpp"
#include "apps/vr/VRScenes.hpp"

int main(int argc, char** argv) {
    return Zyvo::FrontEnd::Run(argc, argv,
                               {.program = "zyvo-vr",
                                .buildPlayer = Zyvo::Vr::BuildPlayerScene,
                                .connectControllers = Zyvo::Vr::ConnectDevices,
                                .trainingRig = Zyvo::Vr::BuildTrainingRig});
}
