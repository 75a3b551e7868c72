# The in-memory forms layer and the unit tests on it, shared by the native
# build and the sanitized one.
find_package(GTest REQUIRED)

file(GLOB MEMORY_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/memory/*.cpp)
add_library(tavernix_memory STATIC ${MEMORY_SOURCES})
target_link_libraries(tavernix_memory PUBLIC tavernix_core)

file(GLOB UNIT_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/unit/*.cpp ${CMAKE_SOURCE_DIR}/tests/contract/*.cpp)
add_executable(unit_tests ${UNIT_TEST_SOURCES})
target_link_libraries(unit_tests PRIVATE tavernix_memory GTest::gtest GTest::gtest_main)
target_compile_definitions(unit_tests PRIVATE TAVERNIX_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
