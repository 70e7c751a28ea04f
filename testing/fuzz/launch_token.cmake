zyvo_fuzzer(fuzz_launch_token ${CMAKE_CURRENT_LIST_DIR}/LaunchTokenFuzzer.cpp DEPS zyvo_portal)
