// The mobile front end: the engine on the Android platform with the start-up scene and the mobile player
// scene, run headless for a frame budget with scripted touch input. Every console line goes to standard
// output.
#include "apps/common/FrontEnd.hpp"
#include "apps/mobile/MobileScenes.hpp"

int main(int argc, char** argv) {
    return Zyvo::FrontEnd::Run(argc, argv,
                               {.program = "zyvo-mobile",
                                .platform = Zyvo::Engine::RuntimePlatform::Android,
                                .buildPlayer = Zyvo::Mobile::BuildPlayerScene,
                                .connectDevices = Zyvo::Mobile::ConnectDevices});
}
