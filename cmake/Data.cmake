# The app's read-only data is the folder data/ beside bin/: a link to each entry of assets/, plus generated files.
set(PLINKARY_DATA_DIR ${CMAKE_BINARY_DIR}/data)
file(MAKE_DIRECTORY ${PLINKARY_DATA_DIR})

file(GLOB assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
foreach(asset IN LISTS assets)
  get_filename_component(name ${asset} NAME)
  file(RELATIVE_PATH target ${PLINKARY_DATA_DIR} ${asset})
  file(CREATE_LINK ${target} ${PLINKARY_DATA_DIR}/${name} SYMBOLIC)
endforeach()
# The name under which the black list looks for its words.
file(CREATE_LINK wordlists ${PLINKARY_DATA_DIR}/File SYMBOLIC)

# The content host serves the pictures of the game's own banners.
file(GLOB banners CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/ads/banners/*)
foreach(banner IN LISTS banners)
  get_filename_component(name ${banner} NAME)
  configure_file(${banner} ${PLINKARY_DATA_DIR}/content/banners/${name} COPYONLY)
endforeach()

# Steps that generate data add themselves as dependencies of this target.
add_custom_target(data)

# What the game fetches to learn whether it is really online.
file(CONFIGURE OUTPUT ${PLINKARY_DATA_DIR}/content/reachability.txt CONTENT "reachable\n")
