// The desktop front end: the engine with the start-up scene and the desktop player scene (or the shipped
// training with the desktop learner), in a window on the
// display (or headless for a frame budget) with scripted input. Every console line goes to standard output.
#include "apps/common/FrontEnd.hpp"
#include "apps/common/Window.hpp"
#include "apps/desktop/DesktopScenes.hpp"
#include "apps/desktop/DesktopTraining.hpp"

int main(int argc, char** argv) {
    return Zyvo::FrontEnd::Run(argc, argv,
                               {.program = "zyvo-desktop",
                                .buildPlayer = Zyvo::Desktop::BuildPlayerScene,
                                .openWindow = Zyvo::FrontEnd::OpenWindow,
                                .trainingRig = Zyvo::Desktop::BuildTrainingRig});
}
