zyvo_fuzzer(fuzz_stored_settings ${CMAKE_CURRENT_LIST_DIR}/StoredSettingsFuzzer.cpp DEPS zyvo_engine)
