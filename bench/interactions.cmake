zyvo_benchmark(bench_interactions ${CMAKE_CURRENT_SOURCE_DIR}/InteractionsBench.cpp
    DEPS zyvo_training_interactions zyvo_engine_testing)
