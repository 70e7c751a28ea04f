zyvo_fuzzer(fuzz_flow_files ${CMAKE_CURRENT_LIST_DIR}/FlowFilesFuzzer.cpp DEPS zyvo_flow zyvo_kernel)
