# Shared build settings and the helpers every library folder uses.

add_library(zyvo_options INTERFACE)
target_compile_options(zyvo_options INTERFACE -Wall -Wextra -Wpedantic)
if(ZYVO_WERROR)
    target_compile_options(zyvo_options INTERFACE -Werror)
endif()
if(ZYVO_SANITIZE)
    set(_zyvo_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_compile_options(${_zyvo_san})
    add_link_options(${_zyvo_san})
endif()
if(ZYVO_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# zyvo_library(<target> [DIRS <subfolder>...] [DEPS <public deps>...] [PRIVATE_DEPS <deps>...])
# Builds one static library from the *.cpp files of the current folder (and of the given subfolders).
function(zyvo_library target)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS;PRIVATE_DEPS" ${ARGN})
    set(dirs . ${ARG_DIRS})
    set(sources)
    foreach(dir IN LISTS dirs)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE zyvo_options ${ARG_PRIVATE_DEPS})
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# zyvo_tests(<target> LABEL <label> [HOSTILE] [DIRS <folder>...] [DEPS <libraries>...])
# One GoogleTest binary from tests/*.cpp of the current folder, registered with CTest under <label>. With
# HOSTILE, the tests whose names hold "Hostile" (members that break the rules on purpose) also carry the label
# hostile.
function(zyvo_tests target)
    cmake_parse_arguments(ARG "HOSTILE" "LABEL" "DIRS;DEPS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS tests)
    endif()
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${target} ${sources})
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} zyvo_options GTest::gtest GTest::gmock GTest::gtest_main
                                            Threads::Threads)
    target_compile_definitions(${target} PRIVATE ZYVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${target}
        PROPERTIES LABELS ${ARG_LABEL}
        DISCOVERY_TIMEOUT 120
        DISCOVERY_MODE PRE_TEST)
    if(ARG_HOSTILE)
        # Runs after the discovered tests are known, in the same scope as their list.
        set(script "${CMAKE_CURRENT_BINARY_DIR}/${target}_hostile.cmake")
        file(WRITE ${script}
            "foreach(test IN LISTS ${target}_TESTS)\n"
            "    if(test MATCHES \"Hostile\")\n"
            "        set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${ARG_LABEL};hostile\")\n"
            "    endif()\n"
            "endforeach()\n")
        set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
    endif()
endfunction()
