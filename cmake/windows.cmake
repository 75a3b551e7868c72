# The product, cross-built for 32-bit Windows: GUI subsystem, statically
# linked, so that it needs no DLL but Windows' own.
if(NOT TAVERNIX_BLOCKS_DIR)
  message(FATAL_ERROR "TAVERNIX_BLOCKS_DIR must name the folder of the written blocks")
endif()
set(STATIC_RUNTIME -static -static-libgcc -static-libstdc++)
# A release-grade executable: each function and datum in a section of its
# own, so that the linker drops whatever nothing calls, code built for size
# (nothing here is a hot loop: start-up waits on the window system, not on our
# code), and no symbols or debug sections in what ships.
add_compile_options(-Os -ffunction-sections -fdata-sections)
set(RELEASE_LINK -Wl,--gc-sections -s)

file(GLOB WIN32_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/ui/win32/*.cpp)
add_library(tavernix_win32 STATIC ${WIN32_SOURCES})
target_link_libraries(tavernix_win32 PUBLIC tavernix_core gdi32 user32 ole32 windowscodecs uuid)

add_library(tavernix_blocks STATIC ${TAVERNIX_BLOCKS_DIR}/screen_table.cpp)
target_link_libraries(tavernix_blocks PUBLIC tavernix_core)

enable_language(RC)
add_executable(tavernix WIN32 ${CMAKE_SOURCE_DIR}/app/main.cpp ${CMAKE_SOURCE_DIR}/assets/tavernix.rc)
# windres finds the icon images beside the script.
set_source_files_properties(${CMAKE_SOURCE_DIR}/assets/tavernix.rc PROPERTIES
  COMPILE_FLAGS "-I ${CMAKE_SOURCE_DIR}/assets"
  OBJECT_DEPENDS "${CMAKE_SOURCE_DIR}/assets/icon_32_mono.bin;${CMAKE_SOURCE_DIR}/assets/icon_32_16colour.bin;${CMAKE_SOURCE_DIR}/assets/icon_16_16colour.bin")
# The table pulls the blocks in with .incbin: rebuild it when a block changes.
file(GLOB BLOCK_FILES ${TAVERNIX_BLOCKS_DIR}/*.bin)
set_source_files_properties(${TAVERNIX_BLOCKS_DIR}/screen_table.cpp PROPERTIES
  OBJECT_DEPENDS "${BLOCK_FILES}")
target_link_libraries(tavernix PRIVATE tavernix_win32 tavernix_blocks)
target_link_options(tavernix PRIVATE ${STATIC_RUNTIME} ${RELEASE_LINK})

# The driver that the end-to-end tests and the benchmark run in the same
# Wine prefix to ask what a user sees, and the floor program of the benchmark.
file(GLOB TOOL_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/win32/*)
foreach(dir ${TOOL_DIRS})
  if(IS_DIRECTORY ${dir})
    get_filename_component(tool ${dir} NAME)
    file(GLOB tool_sources ${dir}/*.cpp)
    add_executable(${tool} ${tool_sources})
    target_link_libraries(${tool} PRIVATE tavernix_win32 tavernix_blocks psapi)
    target_link_options(${tool} PRIVATE ${STATIC_RUNTIME})
    if(tool STREQUAL "forms_contract")  # the contract is one table, shared with the unit tests
      target_sources(${tool} PRIVATE ${CMAKE_SOURCE_DIR}/tests/contract/forms_contract.cpp)
    endif()
    if(EXISTS ${dir}/GUI)  # a marker file: a windowed program, no console
      set_target_properties(${tool} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
  endif()
endforeach()
