zyvo_benchmark(bench_room ${CMAKE_CURRENT_SOURCE_DIR}/RoomBench.cpp DEPS zyvo_platform_room)
