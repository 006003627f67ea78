# ludo_add_repeatable_test(<test name> <generator target> <args>...): a test
# that runs the content generator twice into fresh folders and fails unless
# both runs write the same files with the same bytes (CheckRepeatable.cmake).
function(ludo_add_repeatable_test name generator)
  if(NOT LUDO_BUILD_TESTS)
    return()
  endif()
  string(REPLACE ";" "|" args "${ARGN}")
  add_test(NAME ${name}
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:${generator}>" "-DARGS=${args}"
            "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/repeatable" -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/CheckRepeatable.cmake")
endfunction()
