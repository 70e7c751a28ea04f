zyvo_fuzzer(fuzz_mesh_blob ${CMAKE_CURRENT_LIST_DIR}/MeshBlobFuzzer.cpp DEPS zyvo_tools)
zyvo_fuzzer(fuzz_model_file ${CMAKE_CURRENT_LIST_DIR}/ModelFileFuzzer.cpp DEPS zyvo_tools)
zyvo_fuzzer(fuzz_scene_graph ${CMAKE_CURRENT_LIST_DIR}/SceneGraphFuzzer.cpp DEPS zyvo_tools)
