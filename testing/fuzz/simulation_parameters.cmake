find_package(pugixml REQUIRED)
zyvo_fuzzer(fuzz_simulation_parameters ${CMAKE_CURRENT_LIST_DIR}/SimulationParametersFuzzer.cpp
    DEPS zyvo_kernel pugixml::pugixml)
