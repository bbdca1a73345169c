# Parsing <QtTest> is most of each test's compile time, so the tests share one precompiled copy.
# Qt's test library would give each test the macros that name its own folders, which would make
# every copy different; they only serve QFINDTESTDATA, which no test uses, so the tests take the
# library without them.
add_library(toushiki_qt_testlib INTERFACE)
target_include_directories(toushiki_qt_testlib
  INTERFACE $<TARGET_PROPERTY:Qt6::Test,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(toushiki_qt_testlib INTERFACE QT_TESTLIB_LIB)
target_link_libraries(toushiki_qt_testlib INTERFACE $<LINK_ONLY:Qt6::Test> Qt6::Widgets)

add_library(toushiki_qt_test_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/qt_test_headers.cpp)
target_link_libraries(toushiki_qt_test_headers PRIVATE toushiki_qt_testlib)
target_precompile_headers(toushiki_qt_test_headers PRIVATE <QtTest>)

# toushiki_add_test(NAME SOURCES ... LIBS ... [REAL_WINDOW] [ENVIRONMENT ...])
# One Qt Test executable per call, registered with ctest. Widget tests run on
# the offscreen platform; REAL_WINDOW tests start their own X server.
function(toushiki_add_test name)
  cmake_parse_arguments(T "REAL_WINDOW" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE toushiki_qt_testlib ${T_LIBS})
  target_precompile_headers(${name} REUSE_FROM toushiki_qt_test_headers)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(T_REAL_WINDOW)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/with-xvfb $<TARGET_FILE:${name}>)
    set(platform "")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  if(T_REAL_WINDOW)
    # Real windows are timed by a real clock: keep them clear of a busy machine.
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  endif()
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "${platform};TOUSHIKI_BINARY=$<TARGET_FILE:toushiki>;${T_ENVIRONMENT}")
endfunction()

# toushiki_add_program_test(NAME SCRIPT path [REAL_WINDOW] [TIMEOUT n])
# A shell script that runs the built program, which it gets as its first argument. REAL_WINDOW
# scripts run against their own X server, one at a time.
function(toushiki_add_program_test name)
  cmake_parse_arguments(T "REAL_WINDOW" "SCRIPT;TIMEOUT" "" ${ARGN})
  if(T_REAL_WINDOW)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/tests/with-xvfb ${T_SCRIPT} $<TARGET_FILE:toushiki>)
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  else()
    add_test(NAME ${name} COMMAND ${T_SCRIPT} $<TARGET_FILE:toushiki>)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT})
endfunction()
