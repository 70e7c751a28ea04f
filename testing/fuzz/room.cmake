zyvo_fuzzer(fuzz_room ${CMAKE_CURRENT_LIST_DIR}/RoomFrameFuzzer.cpp DEPS zyvo_platform_room_server)
