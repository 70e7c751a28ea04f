zyvo_fuzzer(fuzz_image_decode ${CMAKE_CURRENT_LIST_DIR}/ImageDecodeFuzzer.cpp DEPS zyvo_engine_graphics)
