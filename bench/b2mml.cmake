find_package(nlohmann_json REQUIRED)
zyvo_benchmark(bench_b2mml_json ${CMAKE_CURRENT_SOURCE_DIR}/B2mmlJsonBench.cpp DEPS zyvo_b2mml nlohmann_json::nlohmann_json)
