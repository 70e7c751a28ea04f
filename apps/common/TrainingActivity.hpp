#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Transform.hpp"

namespace Zyvo::FrontEnd {

// The guided training that ships with the front ends, "Pump service": one activity part (key
// "pump-service") in a workbench scene, with a wrench to grab, a hologram holder to put it in, a valve lever
// to pull up, a pressure gauge to look at and a green button that confirms; its instructions in English and
// German. The portal's launch parameters pick the mode: an exercise or a training runs the part's scene, a
// certification first asks for its start and runs the assessed scene.
//
// The training's scenes (build indices from 0): the launch scene (the portal session, the start gate and
// its panels), the part's scene, its assessed scene and the portal scene (the end of the session, the
// learner's next activities as tiles, or "Activity ended."). The saved state of the workbench is written when
// the training is complete and restored before the flow starts in a later run.

// The front end's player in a part scene: builds its rig (camera, movers, hands) and gives the learner's
// head, on which the part puts its look-at.
using TrainingRigBuilder = std::function<Engine::Transform&()>;

inline constexpr const char* TrainingLaunchScene = "Training launch";
inline constexpr const char* TrainingPartScene = "Pump service";
inline constexpr const char* TrainingAssessedScene = "Pump service assessed";
inline constexpr const char* TrainingPortalScene = "Training portal";
inline constexpr const char* TrainingActivityKey = "pump-service";

// Lists the training's scenes and configuration with the engine; the part scenes call `buildRig`.
void RegisterTrainingScenes(TrainingRigBuilder buildRig);

// Where the saved workbench is kept: "training/pump-service.json" under the persistent data folder.
std::string TrainingSavePath();

// Whether the learner is expected to act now: a part scene runs, or the launch scene asks to start a
// certification. Scripted input of a training run counts its frames only then.
bool TrainingAwaitsLearner();

// The end the run has reached, as an exit code: 0 once the portal scene shows more than its loading message,
// 1 when the launch scene stops on its security or fatal-error panel; none while the run goes on.
std::optional<int> TrainingEnded();

// The lines printed at the end of a training run, each starting with "<program>: ":
//   training scene "<scene>", mode <mode>, strategy <strategy>
//   launch panel <security|fatal error|start confirmation|loading>: <text>   (in the launch scene)
//   instruction "<text>"                                                       (the last shown)
//   step <n> of <max>                                                           (the score)
//   wrench at (<x>, <y>, <z>)[, in its holder]; lever at <degrees>° [UP|DOWN]
//   portal "<message>" [<option>]...                                           (in the portal scene)
//   tile "<activity name>"                                                      (one per next activity)
std::vector<std::string> TrainingStatusLines(const std::string& program);

}  // namespace Zyvo::FrontEnd
