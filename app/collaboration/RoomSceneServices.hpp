#pragma once

#include "app/shell/ServiceSlot.hpp"

namespace Zyvo::Engine {
class SceneObject;
}

namespace Zyvo::Collaboration {

// What the room manager asks of the scene's loaders when the room is joined. The environment manager and the
// model importer sit above this library; they register themselves (`Register(this)`, `Unregister(this)`).

class IEnvironmentInitializer : public Shell::RegisteredService<IEnvironmentInitializer> {
public:
    virtual ~IEnvironmentInitializer() = default;
    // Loads the room's start environment.
    virtual void InitializeEnvironment() = 0;
};

class IImportedModelRoot : public Shell::RegisteredService<IImportedModelRoot> {
public:
    virtual ~IImportedModelRoot() = default;
    // The object under which the imported model's roots are built, or null.
    virtual Engine::SceneObject* CreatedObjectsParent() const = 0;
};

}  // namespace Zyvo::Collaboration
