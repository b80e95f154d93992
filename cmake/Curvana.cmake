# Helpers shared by every subsystem's CMakeLists.txt.

# Adds DIR when it holds a CMakeLists.txt.
function(curvana_add_if_present dir)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
    add_subdirectory(${dir})
  endif()
endfunction()

# Adds every direct child folder of DIR that holds a CMakeLists.txt.
function(curvana_add_children dir)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# curvana_test(NAME name SOURCES ... LIBS ...): one GoogleTest executable,
# registered with CTest case by case.
function(curvana_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# How the programs are stripped (CURVANA_STRIP): their symbols and the
# sections the Debian tools also drop.
set(CURVANA_STRIP_ARGS --remove-section=.comment --remove-section=.note)

# What both programs share: --version prints the project's version, and the
# C++ runtime is linked in statically. The libraries (libtinfo, and for
# curvana-render cairo, loaded when needed) and the C library are shared,
# so that the system's security updates of them reach the programs. The
# static C++ runtime halves curvana's time to its first screen, measured
# beyond the harness's own cost (bench/app/startup_timing.py). Under the
# sanitizers the shared runtime their interceptors expect is kept.
# With CURVANA_STRIP the program is stripped as the first step after
# linking: strip drops every byte that no section holds, so whatever a later
# step appends (curvana's help) must come behind the stripped image.
function(curvana_program target)
  target_compile_definitions(${target} PRIVATE CURVANA_VERSION="${PROJECT_VERSION}")
  if(NOT CURVANA_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
  if(CURVANA_STRIP)
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_STRIP} ${CURVANA_STRIP_ARGS} $<TARGET_FILE:${target}>
      COMMENT "Stripping ${target}")
  endif()
endfunction()

# The help travels inside each program that opens it (F1): the build appends
# the compiled help (the help_blocks target, the top CMakeLists.txt's) to
# TARGET as the last step of linking, behind the image that curvana_program's
# steps (the stripping) left, so call this after curvana_program; nothing
# may strip or rewrite the file after that. A new help links it anew.
function(curvana_append_help target)
  set(blocks ${PROJECT_BINARY_DIR}/curvana_help.bin)
  add_dependencies(${target} help_blocks)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${blocks})
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND helpc --append ${blocks} $<TARGET_FILE:${target}>
    COMMENT "Appending the help to ${target}")
endfunction()

# Makes TARGET a libFuzzer program (the fuzz preset builds these with clang);
# its sources find the targets' shared headers as fuzz/....
function(curvana_fuzzer target)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()

# Builds the libraries with libFuzzer's coverage instrumentation (the fuzz
# build tree only), so that a target linking them sees the paths an input
# takes through them.
function(curvana_fuzz_coverage)
  foreach(library ${ARGN})
    target_compile_options(${library} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
endfunction()
