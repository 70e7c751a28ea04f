zyvo_benchmark(bench_connectivity ${CMAKE_CURRENT_SOURCE_DIR}/ConnectivityBench.cpp DEPS zyvo_connectivity)
