#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "simulation/kernel/Environment.hpp"
#include "simulation/kernel/KernelSelfTest.hpp"
#include "simulation/kernel/SimContext.hpp"
#include "simulation/kernel/tests/CaptureEnvironment.hpp"

using Zyvo::Simulator::Model::KernelSelfTest;

// The instance lives as long as the process, so its state before the first Test is seen only in a fresh one.
TEST(KernelSelfTest, BeforeTestThereIsNothingToRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            KernelSelfTest& test = KernelSelfTest::instance();
            bool same = &test == &KernelSelfTest::instance();
            test.Run();
            test.Pause();
            std::exit(same && test.Context() == nullptr && test.Status() == std::nullopt ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Each Test builds a new simulation, so this holds however often it runs in one process.
TEST(KernelSelfTest, TwoChainsShareTheKeyOnTheExpectedTimeline) {
    KernelSelfTest& test = KernelSelfTest::instance();
    Zyvo::Simulator::Testing::ScopedCapture capture;  // installed first, so the self-test keeps it
    test.Test();
    EXPECT_TRUE(capture->Debug());
    ASSERT_NE(test.Context(), nullptr);
    EXPECT_NE(test.Context()->Model(), nullptr);
    test.Run();

    // The self-test's own lines and the log jobs' timed lines, in the order written.
    std::vector<std::string> lines;
    for (const auto& line : capture->lines) {
        if (line.kind != "Log") continue;
        if (line.msg.starts_with("KernelSelfTest: ") ||
            (std::isdigit(static_cast<unsigned char>(line.msg[0])) &&
             line.msg.find("seconds:") != std::string::npos)) {
            lines.push_back(line.msg);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "KernelSelfTest: Start testing",
                         "KernelSelfTest: Created model",
                         "KernelSelfTest: Created context",
                         "KernelSelfTest: Created context with engine",
                         "10000seconds:CJ1- After first delay",
                         "KernelSelfTest: IClaimable is claimed",
                         "10000seconds:CJ1- After claim of key 1",
                         "12000seconds:CJ2- After first delay",
                         "15000seconds:CJ1- After second delay",
                         "KernelSelfTest: IClaimable is released",
                         "KernelSelfTest: IClaimable is claimed",
                         "15000seconds:CJ2- After claim of key 1",
                         "15000seconds:CJ1- After release job",
                         "25000seconds:CJ2- After second delay",
                     }));
    // Debug is on, so the claims are traced on the debug log as well.
    EXPECT_TRUE(capture->Contains("DebugLog", "Failed to ClaimValue  1"));
    // The run ends with the engine's maximum-run-time check.
    EXPECT_EQ(test.Status(), "86400");
}
