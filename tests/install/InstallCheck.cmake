# cmake -DBUILD_DIR=<build tree> -DWORK=<folder> -P InstallCheck.cmake
#
# Installs the build tree into a fresh prefix below WORK and runs the game
# from there with LUDO_CONTENT_DIR unset, so only content found relative to
# the installed program can serve. Then removes the installed content: the
# game must refuse to start, naming the missing content folder, instead of
# reaching back into the build tree.
set(prefix "${WORK}/prefix")
file(REMOVE_RECURSE "${WORK}")

execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}"
  RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()
foreach(file bin/ludo share/ludo/Configs/QZConfig.txt share/ludo/DataTables/Txt/StageInfo.txt
             share/ludo/DataTables/Bytes/StageInfo.bytes share/ludo/Entity/Map/Map.prefab.json)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()

function(run_installed result_var output_var)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=LUDO_CONTENT_DIR
            "${prefix}/bin/ludo" --headless --frames 30 --data-dir "${WORK}/data"
    WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

run_installed(result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the installed game failed (${result}):\n${output}")
endif()

file(REMOVE_RECURSE "${prefix}/share/ludo")
run_installed(result output)
if(result EQUAL 0 OR NOT output MATCHES "no content folder")
  message(FATAL_ERROR "the installed game ran without its content (${result}):\n${output}")
endif()
message(STATUS "installed game ran from ${prefix}")
