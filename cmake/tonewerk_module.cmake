# A Tonewerk.dll of the given sources in bin/<directory>: every variant
# gets a directory of its own, and so do the import libraries, or the
# variants would overwrite each other's. Its factory is exported
# undecorated as "CreateInterface", unless NO_FACTORY_EXPORT. Also for
# other folders' modules that must stand where Tonewerk.dll does.
function(tonewerk_module target directory)
    cmake_parse_arguments(PARSE_ARGV 2 module NO_FACTORY_EXPORT "" "")
    add_library(${target} SHARED ${module_UNPARSED_ARGUMENTS})
    if(module_NO_FACTORY_EXPORT)
        # Without a def file ld would export every symbol; this exports none.
        target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
    else()
        target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/reference_host/tonewerk/dll/Tonewerk.def)
        # A __stdcall factory is CreateInterface@4; the def names it plainly.
        target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    endif()
    target_link_libraries(${target} PRIVATE sonabar_interfaces)
    sonabar_module_flags(${target})
    sonabar_oldest_windows(${target} "${CHECK_TOOL_OLDEST_WINDOWS}")
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME Tonewerk PREFIX "" LINKER_LANGUAGE CXX
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${directory}
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
endfunction()
