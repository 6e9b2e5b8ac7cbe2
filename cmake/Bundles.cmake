# The bundles that ship with the app. The content host serves copies of them, to which later releases can add.
block()
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(shipped ${PLINKARY_DATA_DIR}/AssetBundles)
  set(hosted ${PLINKARY_DATA_DIR}/content/bundles)

  macro(add_bundle name)
    foreach(file ${ARGN})
      string(APPEND listing "${name}=${file}\n")
      list(APPEND sources ${file})
    endforeach()
  endmacro()

  file(GLOB audio CONFIGURE_DEPENDS ${assets}/audio/*)
  add_bundle(builtin_audio ${audio})
  add_bundle(gamedatabase ${PLINKARY_DATABASE})
  add_bundle(languagetable ${PLINKARY_LANGUAGE_TABLE})

  # Each folder of assets/bundles/ is one more.
  file(GLOB others CONFIGURE_DEPENDS ${assets}/bundles/*/*)
  foreach(other IN LISTS others)
    cmake_path(GET other PARENT_PATH folder)
    cmake_path(GET folder FILENAME name)
    add_bundle(${name} ${other})
  endforeach()

  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/bundle_sources.txt)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${listing}")

  add_custom_command(
    OUTPUT ${shipped}/bundle_manifest ${hosted}/bundle_manifest
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${shipped} ${hosted}
    COMMAND pack-bundles ${list_file} ${shipped}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${shipped} ${hosted}
    DEPENDS pack-bundles database ${list_file} ${sources}
    COMMENT "Packing the bundles"
    VERBATIM)
  add_custom_target(bundles DEPENDS ${shipped}/bundle_manifest)
endblock()

add_dependencies(data bundles)
