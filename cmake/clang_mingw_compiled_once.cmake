# The library's sources are compiled once, by the DLL's toolchain, into
# what the DLL is linked from and the tests link, or the tests would prove
# a twin of the shipped code. The toolchain (clang_mingw.cmake) notes each
# source it compiles; once every folder is configured, the check stops
# the configuration if a target of the GCC toolchain compiles one itself.
# Apart from the toolchain, so that its test needs none.

# clang_mingw_note_compiled(source...)
# Notes each source, relative to the current source directory, as one the
# DLL's toolchain compiles.
function(clang_mingw_note_compiled)
    foreach(source ${ARGN})
        cmake_path(ABSOLUTE_PATH source NORMALIZE)
        set_property(GLOBAL APPEND PROPERTY CLANG_MINGW_SOURCES ${source})
    endforeach()
endfunction()

# clang_mingw_check_compiled_once()
# Stops the configuration, naming the target and the source, when a
# target of any folder compiles a noted source, whatever path it names
# it by.
function(clang_mingw_check_compiled_once)
    get_property(clang_sources GLOBAL PROPERTY CLANG_MINGW_SOURCES)
    set(directories ${PROJECT_SOURCE_DIR})
    while(directories)
        list(POP_FRONT directories current)
        get_property(subdirectories DIRECTORY ${current} PROPERTY SUBDIRECTORIES)
        list(APPEND directories ${subdirectories})
        get_property(targets DIRECTORY ${current} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target ${targets})
            get_target_property(sources ${target} SOURCES)
            get_target_property(source_dir ${target} SOURCE_DIR)
            foreach(source ${sources})
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
                if(source IN_LIST clang_sources)
                    message(FATAL_ERROR "${target} compiles ${source} itself; link the archive the DLL's "
                        "toolchain made of it")
                endif()
            endforeach()
        endforeach()
    endwhile()
endfunction()
