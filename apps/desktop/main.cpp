// The desktop front end: the engine with the start-up scene and the desktop player scene, run headless for a
// frame budget with scripted input. Every console line goes to standard output.
#include "apps/common/FrontEnd.hpp"
#include "apps/desktop/DesktopScenes.hpp"

int main(int argc, char** argv) {
    return Zyvo::FrontEnd::Run(argc, argv, {.program = "zyvo-desktop", .buildPlayer = Zyvo::Desktop::BuildPlayerScene});
}
