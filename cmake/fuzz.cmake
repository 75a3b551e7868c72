# The block reader under libFuzzer, with AddressSanitizer and UBSan. Undefined
# behaviour aborts at once, so that libFuzzer keeps the input as a crash.
set(FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_compile_options(tavernix_core PUBLIC ${FUZZ_SANITIZERS} -fsanitize=fuzzer-no-link)

add_executable(fuzz_stored_form ${CMAKE_SOURCE_DIR}/tests/fuzz/fuzz_stored_form.cpp)
target_link_libraries(fuzz_stored_form PRIVATE tavernix_core)
target_link_options(fuzz_stored_form PRIVATE ${FUZZ_SANITIZERS} -fsanitize=fuzzer)
