zyvo_benchmark(bench_tools ${CMAKE_CURRENT_SOURCE_DIR}/ToolsBench.cpp DEPS zyvo_tools zyvo_engine_testing)
