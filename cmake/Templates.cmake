# The .qml files under a folder become one flat module, so templates use each other without imports. Each is compiled
# when the program is built, so that no first use of a screen pays for parsing and compiling its template.
function(plinkary_templates name folder prefix)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.qml)
  set(qmldir "module ${prefix}\n")
  set(entries "")
  set(types "")
  set(resource_paths "")
  set(compiled "")
  set(out ${CMAKE_BINARY_DIR}/qml/${prefix})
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
    # Bytecode only, so that bindings run as they did when compiled at first use.
    set(resource_path /qml/${prefix}/${type}.qml)
    list(APPEND resource_paths ${resource_path})
    list(APPEND compiled ${out}/compiled/${type}_qml.cpp)
    add_custom_command(
      OUTPUT ${out}/compiled/${type}_qml.cpp
      COMMAND Qt6::qmlcachegen --bare --only-bytecode --resource-path ${resource_path} -o
              ${out}/compiled/${type}_qml.cpp ${file}
      DEPENDS ${file}
      VERBATIM)
  endforeach()

  file(CONFIGURE OUTPUT ${out}/qmldir CONTENT "${qmldir}")
  file(CONFIGURE OUTPUT ${out}/${name}.qrc
       CONTENT "<RCC><qresource prefix=\"/qml/${prefix}\">\n  <file>qmldir</file>\n${entries}</qresource></RCC>\n")
  add_custom_command(
    OUTPUT ${out}/${name}.cpp
    COMMAND Qt6::rcc --name ${name} --output ${out}/${name}.cpp ${out}/${name}.qrc
    DEPENDS ${files} ${out}/qmldir ${out}/${name}.qrc
    VERBATIM)
  # The loader hands Qt the compiled templates by their resource paths; its name must end so for qmlcachegen.
  list(JOIN resource_paths "\n" listed)
  file(CONFIGURE OUTPUT ${out}/${name}_compiled.rsp CONTENT "${listed}\n")
  add_custom_command(
    OUTPUT ${out}/${name}_qmlcache_loader.cpp
    COMMAND Qt6::qmlcachegen --resource-name qmlcache_${name} -o ${out}/${name}_qmlcache_loader.cpp
            @${out}/${name}_compiled.rsp
    DEPENDS ${out}/${name}_compiled.rsp
    VERBATIM)
  add_library(${name} OBJECT ${out}/${name}.cpp ${out}/${name}_qmlcache_loader.cpp ${compiled})
  target_link_libraries(${name} PRIVATE Qt6::Core Qt6::Qml)
endfunction()
