# The .qml files under a folder become one flat module, so templates use each other without imports.
function(plinkary_templates name folder prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.qml)
  set(qmldir "module ${prefix}\n")
  set(entries "")
  set(types "")
  foreach(file IN LISTS files)
    get_filename_component(type ${file} NAME_WE)
    if(type IN_LIST types)
      message(FATAL_ERROR "Two templates are named ${type}.qml")
    endif()
    list(APPEND types ${type})
    file(STRINGS ${file} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    if(singleton)
      string(APPEND qmldir "singleton ")
    endif()
    string(APPEND qmldir "${type} 1.0 ${type}.qml\n")
    string(APPEND entries "  <file alias=\"${type}.qml\">${file}</file>\n")
  endforeach()

  set(out ${CMAKE_BINARY_DIR}/qml/${prefix})
  file(CONFIGURE OUTPUT ${out}/qmldir CONTENT "${qmldir}")
  file(CONFIGURE OUTPUT ${out}/${name}.qrc
       CONTENT "<RCC><qresource prefix=\"/qml/${prefix}\">\n  <file>qmldir</file>\n${entries}</qresource></RCC>\n")
  add_custom_command(
    OUTPUT ${out}/${name}.cpp
    COMMAND Qt6::rcc --name ${name} --output ${out}/${name}.cpp ${out}/${name}.qrc
    DEPENDS ${files} ${out}/qmldir ${out}/${name}.qrc
    VERBATIM)
  add_library(${name} OBJECT ${out}/${name}.cpp)
  target_link_libraries(${name} PRIVATE Qt6::Core)
endfunction()
