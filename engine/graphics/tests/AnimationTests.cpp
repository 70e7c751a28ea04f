/*
 * Checks animators, tweens and particle systems by stepping a test world in fixed slices of time
 * and comparing the outcome with values worked out from the time passed. Each test has its own
 * world, and its later checks carry on from the state that earlier steps left, so the order of
 * steps matters.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/graphics/Animator.hpp"
#include "engine/graphics/ParticleSystem.hpp"
#include "engine/graphics/Tween.hpp"
#include "engine/testing/World.hpp"

using namespace Zyvo::Engine;

TEST(Animator, NamedStatesTriggersExitTransitionsAndEvents) {
    Testing::World world;
    Animator* animator = nullptr;
    int fadedOut = 0;
    world.Build([&] {
        animator = &world.Create("Message").AddComponent<Animator>([&](Animator& a) {
            a.AddParameter("Pointer", AnimatorControllerParameterType::Bool);
            a.AddParameter("Hide", AnimatorControllerParameterType::Trigger);
            a.AddState("Idle", 1, true);
            a.AddState("FadeInMainMessageAnim", 0.5f);
            a.AddState("FadeOutMainMessageAnim", 0.5f);
            a.AddTransition("FadeInMainMessageAnim", "Idle");
            a.AddTransition("", "FadeOutMainMessageAnim", "Hide");
            a.AddEvent("FadeOutMainMessageAnim", 1.0f, [&] { ++fadedOut; });
        });
    });
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->Play("FadeInMainMessageAnim");
    // 0.3 s into a state 0.5 s long is a normalized time of 0.6.
    world.Step(3, 0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    world.Step(3, 0.1);
    // Its end passed: the exit transition went back to Idle.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));

    animator->SetTrigger("Hide");
    // 0.6 s outlasts the 0.5 s state, so its event at the end fires, once; with no transition
    // leading out, the state stays current.
    world.Step(6, 0.1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("FadeOutMainMessageAnim"));
    EXPECT_EQ(fadedOut, 1);
    // Taking the transition used the trigger up.
    EXPECT_FALSE(animator->GetBool("Hide"));

    animator->SetBool("Pointer", true);
    EXPECT_TRUE(animator->GetBool("Pointer"));
    // Setting an undeclared name logs a warning and adds no parameter, so the count stays at 2.
    animator->SetBool("DisableInput", false);
    EXPECT_TRUE(world.Console().Contains(LogType::Warning, "Parameter 'DisableInput' does not exist."));
    EXPECT_EQ(animator->ParameterCount(), 2);
}

TEST(Tween, EasesLoopsAndEndsWithItsTarget) {
    Testing::World world;
    SceneObject& icon = world.Create("Loading");
    float value = 0;
    int completed = 0;
    auto fade = Tweens::To([&](float v) { value = v; }, 0, 10, 1);
    fade->SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    world.Step(5, 0.1);
    EXPECT_NEAR(value, 5, 1e-3f);
    // The total of 1.1 s overshoots the 1 s tween, which must still end on exactly 10.
    world.Step(6, 0.1);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(fade->IsActive());

    // A yoyo turns back on every second loop.
    auto bounce = Tweens::To([&](float v) { value = v; }, 0, 1, 0.5f);
    bounce->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // 0.5 s goes up to 1, then 0.2 s of the 0.5 s way back leaves 1 - 0.4 = 0.6.
    world.Step(7, 0.1);
    EXPECT_NEAR(value, 0.6f, 1e-3f);

    auto spin = Tweens::RotateBy(icon.GetTransform(), {0, 0, -360}, 1);
    spin->SetLoops(-1).SetEase(Ease::Linear);
    // A quarter of the turn is -90 degrees, read back as 270.
    world.Step(2, 0.125);
    EXPECT_NEAR(icon.GetTransform().LocalEulerAngles().z, 270, 1e-2f);
    Object::Destroy(icon);
    world.Step();
    world.Step();
    EXPECT_FALSE(spin->IsActive());
    // Only the endless bounce is left to kill: the fade completed and the spin ended with its
    // destroyed target.
    EXPECT_EQ(Tweens::KillAll(), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(ParticleSystem, EmitsAtItsRateWithItsStartColourAndStops) {
    Testing::World world;
    ParticleSystem* particles = nullptr;
    world.Build([&] {
        particles = &world.Create("Teleport").AddComponent<ParticleSystem>([](ParticleSystem& p) {
            p.main().playOnAwake = false;
            p.main().loop = false;
            p.main().duration = 1;
            p.main().startLifetime = 0.5f;
            p.emission().rateOverTime = 20;
        });
    });
    particles->main().startColor = Color::Cyan();
    particles->Play();
    // 0.5 s at 20 per second gives 10 particles, none yet past its lifetime of 0.5 s.
    world.Step(5, 0.1);
    EXPECT_EQ(particles->ParticleCount(), 10);
    EXPECT_EQ(particles->Particles().front().color, Color::Cyan());
    world.Step(10, 0.1);
    EXPECT_FALSE(particles->IsPlaying());
    // Emission ended at 1 s, so by 2 s even the last particles have outlived their 0.5 s.
    world.Step(5, 0.1);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsAlive());
    // Emitting by hand works on a stopped system too.
    particles->Emit(3);
    EXPECT_EQ(particles->ParticleCount(), 3);
}
