# The resource root that the program, the tests and the tools read: the
# authored files of content/ copied into the build tree, plus everything the
# build generates there. The source tree is never written to.
#
# A step that generates content writes its files below ${LUDO_CONTENT_DIR}
# with its own add_custom_command(OUTPUT ...) and then calls
#
#   ludo_add_content(<target> <output files>...)
#
# which makes <target> build those files and hangs it under `ludo_content`,
# the target the program, the tests and the install depend on.

set(LUDO_CONTENT_SOURCE_DIR "${PROJECT_SOURCE_DIR}/content")
set(LUDO_CONTENT_DIR "${PROJECT_BINARY_DIR}/content")

# Authored files that are configured (@PROJECT_VERSION@ filled in) instead of
# copied as they are.
set(LUDO_CONFIGURED_CONTENT Configs/QZConfig.txt Builtin/BuildInfo.json Builtin/VersionInfo.json)

add_custom_target(ludo_content ALL)

function(ludo_add_content target)
  add_custom_target(${target} ALL DEPENDS ${ARGN})
  add_dependencies(ludo_content ${target})
  set_property(GLOBAL APPEND PROPERTY LUDO_GENERATED_CONTENT ${ARGN})
endfunction()

# Copies the authored files into the resource root; called once every
# generating step is known. Notes (*.md) and dot files stay in the source tree.
# An authored file at a path a step generates is a stale copy of an older
# build: it is ignored, with one warning naming the files.
function(ludo_assemble_content)
  file(GLOB_RECURSE authored RELATIVE "${LUDO_CONTENT_SOURCE_DIR}" CONFIGURE_DEPENDS "${LUDO_CONTENT_SOURCE_DIR}/*")
  list(FILTER authored EXCLUDE REGEX "(^|/)\\.|\\.md$")
  get_property(generated GLOBAL PROPERTY LUDO_GENERATED_CONTENT)
  set(copies "")
  set(stale "")
  foreach(file IN LISTS authored)
    set(source "${LUDO_CONTENT_SOURCE_DIR}/${file}")
    set(out "${LUDO_CONTENT_DIR}/${file}")
    if(out IN_LIST generated)
      list(APPEND stale "content/${file}")
    elseif(file IN_LIST LUDO_CONFIGURED_CONTENT)
      configure_file("${source}" "${out}" @ONLY)
    else()
      add_custom_command(OUTPUT "${out}" COMMAND "${CMAKE_COMMAND}" -E copy "${source}" "${out}"
        DEPENDS "${source}" VERBATIM)
      list(APPEND copies "${out}")
    endif()
  endforeach()
  if(stale)
    list(JOIN stale "\n  " stale_list)
    message(WARNING "these files are made by the build and ignored in the source tree "
      "(left over from an older build; delete them):\n  ${stale_list}")
  endif()
  ludo_add_content(content_authored ${copies})
  install(DIRECTORY "${LUDO_CONTENT_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/ludo")
endfunction()
