zyvo_fuzzer(fuzz_telegrams ${CMAKE_CURRENT_LIST_DIR}/TelegramFuzzer.cpp DEPS zyvo_connectivity)
zyvo_fuzzer(fuzz_telegram_definitions ${CMAKE_CURRENT_LIST_DIR}/TelegramDefinitionsFuzzer.cpp DEPS zyvo_connectivity)
zyvo_fuzzer(fuzz_telegram_receiver ${CMAKE_CURRENT_LIST_DIR}/TelegramReceiverFuzzer.cpp DEPS zyvo_connectivity)
