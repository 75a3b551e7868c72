# The block reader under libFuzzer with AddressSanitizer.
add_executable(fuzz_stored_form ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_stored_form.cpp)
target_link_libraries(fuzz_stored_form PRIVATE tavernix_core)
target_link_options(fuzz_stored_form PRIVATE -fsanitize=address,fuzzer)
