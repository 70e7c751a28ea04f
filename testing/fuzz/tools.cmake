zyvo_fuzzer(fuzz_mesh_blob ${CMAKE_CURRENT_LIST_DIR}/MeshBlobFuzzer.cpp DEPS zyvo_tools)
