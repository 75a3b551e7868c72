# Native build: unit tests on the in-memory forms layer, the block writer, and
# the three other flavours as external projects, so that one build makes all.
enable_testing()
include(GoogleTest)
include(ExternalProject)
include(${CMAKE_CURRENT_LIST_DIR}/unit_tests.cmake)
gtest_discover_tests(unit_tests)

# The thirteen blocks are written at build time from screens/ and assets/;
# nothing generated is committed.
add_executable(write_blocks ${CMAKE_SOURCE_DIR}/tools/write_blocks.cpp)
target_link_libraries(write_blocks PRIVATE tavernix_core)
set(TAVERNIX_BLOCKS_DIR ${CMAKE_BINARY_DIR}/blocks)
file(GLOB ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.jpg ${CMAKE_SOURCE_DIR}/assets/*.bmp)
add_custom_command(
  OUTPUT ${TAVERNIX_BLOCKS_DIR}/screen_table.cpp
  COMMAND write_blocks ${CMAKE_SOURCE_DIR}/assets ${TAVERNIX_BLOCKS_DIR}
  DEPENDS write_blocks ${ASSET_FILES}
  COMMENT "Writing the stored screen blocks")
add_custom_target(blocks ALL DEPENDS ${TAVERNIX_BLOCKS_DIR}/screen_table.cpp)

# One cross build of the windows flavour, into build/<name>.
function(add_windows_build name toolchain)
  ExternalProject_Add(${name}
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/${name}
    CMAKE_ARGS
      -DTAVERNIX_FLAVOUR=windows
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/${toolchain}.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DTAVERNIX_BLOCKS_DIR=${TAVERNIX_BLOCKS_DIR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    DEPENDS blocks)
endfunction()

# The product: always built, and what tests/exe checks.
add_windows_build(windows mingw-i686)
set(TAVERNIX_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)

# The end-to-end tests run the product under 32-bit Wine. Where this machine
# cannot run 32-bit programs (tools/wine_arch.py says win64) they run a 64-bit
# build of the same sources under 64-bit Wine instead.
execute_process(
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/tools/wine_arch.py
  OUTPUT_VARIABLE TAVERNIX_WINE_ARCH
  ERROR_VARIABLE wine_arch_error
  RESULT_VARIABLE wine_arch_status
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_STRIP_TRAILING_WHITESPACE)
if(NOT wine_arch_status EQUAL 0)
  message(FATAL_ERROR "Cannot tell which Wine runs the end-to-end tests (tools/wine_arch.py, "
                      "status ${wine_arch_status}): ${wine_arch_error}")
elseif(wine_arch_error)
  message(WARNING "${wine_arch_error}")  # the answer was forced
endif()
if(TAVERNIX_WINE_ARCH STREQUAL "win32")
  set(TAVERNIX_E2E_WINDOWS_DIR ${TAVERNIX_WINDOWS_DIR})
  message(STATUS "End-to-end tests: the i686 build under 32-bit Wine")
elseif(TAVERNIX_WINE_ARCH STREQUAL "win64")
  add_windows_build(windows64 mingw-x86_64)
  set(TAVERNIX_E2E_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows64)
  message(STATUS "End-to-end tests: this machine cannot run 32-bit programs, so a 64-bit build "
                 "(build/windows64) under 64-bit Wine")
else()
  message(FATAL_ERROR "tools/wine_arch.py answered '${TAVERNIX_WINE_ARCH}', not win32 or win64")
endif()

# Every unit test again, under AddressSanitizer and UBSan. The first report
# aborts the run; the expression below also fails it on a report that some
# code path let through without aborting.
ExternalProject_Add(sanitize
  SOURCE_DIR ${CMAKE_SOURCE_DIR}
  BINARY_DIR ${CMAKE_BINARY_DIR}/sanitize
  CMAKE_ARGS
    -DTAVERNIX_FLAVOUR=sanitize
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
add_test(NAME sanitized_unit_tests COMMAND ${CMAKE_BINARY_DIR}/sanitize/unit_tests --gtest_brief=1)
set_tests_properties(sanitized_unit_tests PROPERTIES
  # Use after return and the order of static initialization are checked only on request.
  ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:strict_string_checks=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
  FAIL_REGULAR_EXPRESSION "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:")

find_program(CLANGXX clang++)
if(CLANGXX)
  ExternalProject_Add(fuzz
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_BINARY_DIR}/fuzz
    CMAKE_ARGS
      -DTAVERNIX_FLAVOUR=fuzz
      -DCMAKE_CXX_COMPILER=${CLANGXX}
      -DCMAKE_BUILD_TYPE=RelWithDebInfo
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
  # A bounded run over the seed blocks; any crash or sanitizer report fails it.
  add_test(NAME fuzz_stored_form
    COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run_fuzz.sh
            ${CMAKE_BINARY_DIR}/fuzz/fuzz_stored_form ${TAVERNIX_BLOCKS_DIR} ${CMAKE_BINARY_DIR}/fuzz-work)
else()
  # Without clang there is no fuzz target: say so as a failure, not as a
  # test that quietly is not there.
  message(WARNING "clang++ not found: the fuzz target is not built and the test fuzz_stored_form fails")
  add_test(NAME fuzz_stored_form
    COMMAND sh -c "echo 'fuzz_stored_form: clang++ not found: install clang (tools/setup.sh)' >&2; exit 1")
endif()

# clang-tidy over every C++ file, each parsed as its own build compiles it;
# any finding fails it. It keeps every core busy, so it runs alone: beside it
# the end-to-end tests would miss their timings under Wine.
add_test(NAME clang_tidy COMMAND ${CMAKE_SOURCE_DIR}/tools/tidy.sh ${CMAKE_BINARY_DIR})
set_tests_properties(clang_tidy PROPERTIES RUN_SERIAL TRUE TIMEOUT 1200)

# Checks of the built executable itself, as the shell reads it.
file(GLOB EXE_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/exe/test_*.py)
foreach(test_file ${EXE_TESTS})
  get_filename_component(test_name ${test_file} NAME_WE)
  add_test(NAME exe_${test_name}
    COMMAND /usr/bin/python3 -m unittest -v ${test_name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/exe)
  set_tests_properties(exe_${test_name} PROPERTIES ENVIRONMENT "TAVERNIX_WINDOWS_DIR=${TAVERNIX_WINDOWS_DIR}")
endforeach()

# End-to-end tests: the real tavernix.exe under Wine on Xvfb. They share one
# Wine prefix and one X display, so they never run in parallel.
file(GLOB E2E_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.py)
foreach(test_file ${E2E_TESTS})
  get_filename_component(test_name ${test_file} NAME_WE)
  add_test(NAME e2e_${test_name}
    COMMAND /usr/bin/python3 -m unittest -v ${test_name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/e2e)
  set_tests_properties(e2e_${test_name} PROPERTIES
    RESOURCE_LOCK wine
    TIMEOUT 600
    ENVIRONMENT "TAVERNIX_WINDOWS_DIR=${TAVERNIX_E2E_WINDOWS_DIR};TAVERNIX_WINE_ARCH=${TAVERNIX_WINE_ARCH};TAVERNIX_WORK_DIR=${CMAKE_BINARY_DIR}/e2e")
endforeach()
