# toushiki_add_core_test(NAME SOURCES ... LIBS ...)
# One GoogleTest executable per call, registered with ctest. Natively it runs as it is; built
# with Emscripten it runs under Node.
if(EMSCRIPTEN)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  find_program(TOUSHIKI_NODE NAMES node nodejs REQUIRED)
else()
  find_package(GTest REQUIRED)
endif()

function(toushiki_add_core_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE toushiki_core_test_support GTest::gtest_main ${T_LIBS})
  if(EMSCRIPTEN)
    # One file with the wasm inside, so Node needs no fetch of its own.
    target_link_options(${name} PRIVATE -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
                        -sENVIRONMENT=node -sEXIT_RUNTIME=1 ${TOUSHIKI_NODE_PROGRAM_LINK_OPTIONS})
    add_test(NAME ${name} COMMAND ${TOUSHIKI_NODE} $<TARGET_FILE:${name}>)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
endfunction()
