# Compiles through ccache when LUDO_CCACHE is on, ccache is installed and its
# cache folder can be written (a read-only or foreign cache would fail every
# compile). CCACHE_DISABLE=1 in the environment still turns it off per run.
if(NOT LUDO_CCACHE)
  return()
endif()
find_program(LUDO_CCACHE_PROGRAM ccache)
if(NOT LUDO_CCACHE_PROGRAM)
  return()
endif()
execute_process(COMMAND "${LUDO_CCACHE_PROGRAM}" --get-config cache_dir
  OUTPUT_VARIABLE ccache_dir OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE ccache_result)
if(NOT ccache_result EQUAL 0 OR ccache_dir STREQUAL "")
  message(STATUS "ccache: no cache folder, compiling without it")
  return()
endif()
# The nearest folder that exists must be writable, so ccache can make the rest.
set(probe "${ccache_dir}")
while(NOT EXISTS "${probe}")
  get_filename_component(probe "${probe}" DIRECTORY)
endwhile()
set(probe_file "${probe}/.ludo-write-probe")
execute_process(COMMAND "${CMAKE_COMMAND}" -E touch "${probe_file}" RESULT_VARIABLE touch_result ERROR_QUIET)
file(REMOVE "${probe_file}")
if(NOT touch_result EQUAL 0)
  message(STATUS "ccache: cannot write to ${ccache_dir}, compiling without it")
  return()
endif()
set(CMAKE_CXX_COMPILER_LAUNCHER "${LUDO_CCACHE_PROGRAM}")
