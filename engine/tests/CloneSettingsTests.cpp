/*
 * Runs the shared clone check with the "Zyvo.Engine." prefix and the core engine probes.
 */
#include <gtest/gtest.h>

#include "engine/testing/CloneCheck.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

TEST(CloneSettings, EveryEngineComponentKeepsItsSettingsInAClone) {
    Testing::World world;
    Testing::ExpectSettingsSurviveInstantiate("Zyvo.Engine.", Testing::CoreEngineProbes());
}
