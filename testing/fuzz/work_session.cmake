zyvo_fuzzer(fuzz_work_session ${CMAKE_CURRENT_LIST_DIR}/WorkSessionInputFuzzer.cpp DEPS zyvo_app_work)
