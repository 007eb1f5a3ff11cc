# tonewerk_module(target [DIRECTORY directory] [FACTORY] SOURCES source...)
# A Tonewerk.dll in bin/<directory>, or in bin/ without one: every variant
# gets a directory of its own, and so do the import libraries, or the
# variants would overwrite each other's. With FACTORY it exports the
# factory CreateInterface by that name (Tonewerk.def, beside this file),
# whatever its calling convention; without, only what its sources mark
# __declspec(dllexport). For any folder's module that must stand where the
# host's Tonewerk.dll does.
set(TONEWERK_MODULE_DEF ${CMAKE_CURRENT_LIST_DIR}/Tonewerk.def)
function(tonewerk_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module FACTORY DIRECTORY SOURCES)
    add_library(${target} SHARED ${module_SOURCES})
    if(module_FACTORY)
        target_sources(${target} PRIVATE ${TONEWERK_MODULE_DEF})
        # A __stdcall factory is CreateInterface@4; the def names it plainly.
        target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup)
    else()
        # Without a def file ld would export every symbol; this exports none.
        target_link_options(${target} PRIVATE -Wl,--exclude-all-symbols)
    endif()
    sonabar_module_flags(${target})
    # The oldest Windows of the module a host loads beside Sonabar.dll is the
    # DLL's: its runtime needs nothing newer.
    sonabar_oldest_windows(${target} "${SONABAR_OLDEST_WINDOWS}")
    set_target_properties(${target} PROPERTIES
        OUTPUT_NAME Tonewerk PREFIX "" LINKER_LANGUAGE CXX
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${module_DIRECTORY}
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
endfunction()
