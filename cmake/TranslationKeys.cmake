# The text-key constants: assets/text/Menu.json becomes "TranslationKeys/Menu.h" for whatever links translation_keys.
block()
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(script ${PROJECT_SOURCE_DIR}/scripts/build_translation_keys.py)
  set(generated ${CMAKE_BINARY_DIR}/generated)
  file(GLOB texts CONFIGURE_DEPENDS ${assets}/text/*.json)
  list(TRANSFORM texts REPLACE "^.*/(.*)\\.json$" "${generated}/TranslationKeys/\\1.h" OUTPUT_VARIABLE headers)
  # Changes when a file is deleted, which no time stamp would show.
  file(CONFIGURE OUTPUT text_sources.txt CONTENT "${texts}")

  add_custom_command(
    OUTPUT ${generated}/TranslationKeys/All.h ${headers}
    COMMAND Python3::Interpreter -B ${script} ${assets} ${generated}/TranslationKeys
    DEPENDS ${script} ${texts} ${assets}/topics.json ${CMAKE_CURRENT_BINARY_DIR}/text_sources.txt
    COMMENT "Generating the text keys"
    VERBATIM)
  add_custom_target(translation_key_headers DEPENDS ${generated}/TranslationKeys/All.h)

  add_library(translation_keys INTERFACE)
  target_include_directories(translation_keys INTERFACE ${generated})
  add_dependencies(translation_keys translation_key_headers)
endblock()
