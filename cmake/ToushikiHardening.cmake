# Native programs are built hardened, as Debian builds its own packages: position-independent
# executables, relocations made read-only after loading and all resolved at start, and the C
# library's checked variants of its string and memory functions where the compiler can see the
# buffers' sizes. The checked variants need optimisation, so unoptimised (Debug) builds go
# without them; -U first, for compilers that already define the macro.
if(NOT EMSCRIPTEN)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  set(optimised_configurations $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options($<${optimised_configurations}:-U_FORTIFY_SOURCE>
                      $<${optimised_configurations}:-D_FORTIFY_SOURCE=2>)
endif()
