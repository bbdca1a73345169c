# toushiki_add_test(NAME SOURCES ... LIBS ... [REAL_WINDOW] [ENVIRONMENT ...])
# One Qt Test executable per call, registered with ctest. Widget tests run on
# the offscreen platform; REAL_WINDOW tests start their own X server.
function(toushiki_add_test name)
  cmake_parse_arguments(T "REAL_WINDOW" "TIMEOUT" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test Qt6::Widgets ${T_LIBS})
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
