# The core, the in-memory layer and the unit tests built with AddressSanitizer
# (out-of-bounds access, use after free or after return, leaks) and UBSan; the
# first report ends the run, so that no fault passes as a warning on the side.
# libstdc++'s own assertions add the bounds checks of operator[], front() and
# back() that AddressSanitizer cannot see inside a vector's spare capacity.
set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
target_compile_options(tavernix_core PUBLIC ${SANITIZERS})
target_compile_definitions(tavernix_core PUBLIC _GLIBCXX_ASSERTIONS)
target_link_options(tavernix_core PUBLIC ${SANITIZERS})

include(${CMAKE_CURRENT_LIST_DIR}/unit_tests.cmake)
