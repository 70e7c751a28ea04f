zyvo_benchmark(bench_kernel_scheduler ${CMAKE_CURRENT_SOURCE_DIR}/KernelSchedulerBench.cpp DEPS zyvo_kernel)
zyvo_benchmark(bench_kernel_jobs ${CMAKE_CURRENT_SOURCE_DIR}/KernelJobChurnBench.cpp DEPS zyvo_kernel)
