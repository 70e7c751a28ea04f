zyvo_fuzzer(fuzz_xapi_statement ${CMAKE_CURRENT_LIST_DIR}/XapiStatementFuzzer.cpp DEPS zyvo_portal)
