zyvo_benchmark(bench_flow ${CMAKE_CURRENT_SOURCE_DIR}/FlowBench.cpp DEPS zyvo_flow zyvo_kernel)
