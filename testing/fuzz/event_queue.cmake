zyvo_fuzzer(fuzz_event_queue ${CMAKE_CURRENT_LIST_DIR}/EventQueueFuzzer.cpp DEPS zyvo_kernel)
