# The built-in configuration database, the language table and the manifest, all from the same sources.
set(PLINKARY_DATABASE ${PLINKARY_DATA_DIR}/database/PVGameDatabase.json)
set(PLINKARY_LANGUAGE_TABLE ${PLINKARY_DATA_DIR}/database/LanguageTable.json)

block()
  set(assets ${PROJECT_SOURCE_DIR}/assets)
  set(script ${PROJECT_SOURCE_DIR}/scripts/build_database.py)
  set(table_list ${PROJECT_SOURCE_DIR}/src/app/ConfigTables.cpp)
  file(GLOB sources CONFIGURE_DEPENDS
       ${assets}/*.json ${assets}/config/*.json ${assets}/categories/*.json ${assets}/text/*.json)
  # Changes when a source is deleted, which no time stamp would show.
  file(CONFIGURE OUTPUT database_sources.txt CONTENT "${sources}")

  add_custom_command(
    OUTPUT ${PLINKARY_DATABASE} ${PLINKARY_LANGUAGE_TABLE} ${PLINKARY_DATA_DIR}/manifest.json
           ${PLINKARY_DATA_DIR}/content/remote_config.json
    COMMAND Python3::Interpreter ${script} ${table_list} ${assets} ${PLINKARY_DATA_DIR}
    DEPENDS ${script} ${table_list} ${sources} ${CMAKE_CURRENT_BINARY_DIR}/database_sources.txt
    COMMENT "Assembling the configuration database"
    VERBATIM)
endblock()

add_custom_target(database DEPENDS ${PLINKARY_DATABASE})
add_dependencies(data database)
