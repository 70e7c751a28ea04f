find_package(PkgConfig REQUIRED)
pkg_check_modules(OSMESA IMPORTED_TARGET osmesa)
if(OSMESA_FOUND)
    zyvo_benchmark(bench_graphics_rasterizer ${CMAKE_CURRENT_SOURCE_DIR}/GraphicsRasterizerBench.cpp
        DEPS zyvo_engine_graphics zyvo_engine_testing PkgConfig::OSMESA)
else()
    message(STATUS "OSMesa not found (Debian libosmesa6-dev): the rasteriser benchmark is skipped")
endif()
