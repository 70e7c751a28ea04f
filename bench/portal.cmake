zyvo_benchmark(bench_portal ${CMAKE_CURRENT_SOURCE_DIR}/PortalBench.cpp DEPS zyvo_portal zyvo_engine_testing)
