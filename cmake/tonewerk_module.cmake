# tonewerk_module(target DIRECTORY directory [DEF file] SOURCES source...)
# A Tonewerk.dll in bin/<directory>, exporting what the module definition
# DEF lists, or nothing without one: every variant gets a directory of its
# own, and so do the import libraries, or the variants would overwrite
# each other's. For any folder's module that must stand where the host's
# Tonewerk.dll does.
function(tonewerk_module target)
    cmake_parse_arguments(PARSE_ARGV 1 module "" "DIRECTORY;DEF" "SOURCES")
    add_library(${target} SHARED ${module_SOURCES})
    if(module_DEF)
        target_sources(${target} PRIVATE ${module_DEF})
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
        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/${module_DIRECTORY}
        ARCHIVE_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${target})
endfunction()
