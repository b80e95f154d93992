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

# What both programs share: --version prints the project's version, and the
# C++ runtime is linked in statically when CURVANA_STATIC_LIBS is on, so the
# dynamic loader maps and relocates only the C library at start-up. The C
# library stays shared, so that the system's updates of it reach the
# programs. Under the sanitizers the shared runtime their interceptors expect
# is kept.
function(curvana_program target)
  target_compile_definitions(${target} PRIVATE CURVANA_VERSION="${PROJECT_VERSION}")
  if(CURVANA_STATIC_LIBS AND NOT CURVANA_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

# Makes TARGET a libFuzzer program (the fuzz preset builds these with clang).
function(curvana_fuzzer target)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
endfunction()
