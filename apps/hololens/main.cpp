// The HoloLens front end: the engine on the HoloLens platform with the start-up scene and the HoloLens player
// scene over a simulated headset and two tracked hands, run headless for a frame budget with scripted input.
// Every console line goes to standard output.
#include "apps/common/FrontEnd.hpp"
#include "apps/hololens/HololensScenes.hpp"

int main(int argc, char** argv) {
    return Zyvo::FrontEnd::Run(argc, argv,
                               {.program = "zyvo-hololens",
                                .platform = Zyvo::Engine::RuntimePlatform::WSAPlayerARM,
                                .buildPlayer = Zyvo::Hololens::BuildPlayerScene,
                                .connectControllers = Zyvo::Hololens::ConnectDevices});
}
