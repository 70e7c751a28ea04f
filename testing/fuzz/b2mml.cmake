zyvo_fuzzer(fuzz_b2mml ${CMAKE_CURRENT_LIST_DIR}/B2mmlReaderFuzzer.cpp DEPS zyvo_b2mml)
