zyvo_fuzzer(fuzz_portal_outbox ${CMAKE_CURRENT_LIST_DIR}/PortalOutboxFuzzer.cpp DEPS zyvo_portal)
