# The toolchain of the shipped Sonabar.dll, a second one inside the win32
# build: clang against mingw-w64's headers and import libraries, linked by
# lld with no C runtime. Unlike GCC and GNU ld it writes the symbols into a
# PDB, the form Windows debuggers read.
#
# The library's sources are compiled once, here, into archives that both
# the DLL and the Win32 test programs link, so that every test of the
# library's insides runs the machine code that ships. GCC's programs link
# them as they are: both compilers speak the same C++ ABI for mingw.
#
# A PDB records the command lines and paths it was made from, so that the
# same sources give the same bytes in any folder, sources are compiled from
# the source root by relative names, the link runs in the build root with
# relative names, and the PDB calls the two /src and /build.
include(${CMAKE_CURRENT_LIST_DIR}/clang_mingw_compiled_once.cmake)
find_program(CLANG_MINGW_CLANG clang-14 REQUIRED)
find_program(CLANG_MINGW_LLD ld.lld-14 REQUIRED)
find_program(CLANG_MINGW_AR llvm-ar-14 REQUIRED)
# What the tests read the DLL and its PDB with.
foreach(tool readobj pdbutil symbolizer cxxfilt)
    string(TOUPPER ${tool} name)
    find_program(LLVM_${name} llvm-${tool}-14 REQUIRED)
endforeach()

# mingw-w64's headers and clang's own, no others; includes from the source
# root. Debug information is CodeView alone; the DWARF exception model
# would add call frame information as DWARF (.debug_frame), so the model
# is one that adds none where nothing throws.
set(CLANG_MINGW_COMPILE_OPTIONS --target=i686-w64-mingw32 -nostdlibinc -isystem ${CMAKE_FIND_ROOT_PATH}/include
    -g -gcodeview -fsjlj-exceptions -fno-exceptions -fno-unwind-tables -fno-asynchronous-unwind-tables
    -ffile-compilation-dir=/src)
set(CLANG_MINGW_LINK_OPTIONS -m i386pe --Xlink=-pdbsourcepath:/build)

# clang_mingw_objects(out_objects target COMPILE_OPTIONS option... SOURCES source...)
# Compiles each source, relative to the current source directory, into
# target's folder and sets out_objects to the objects. Each source is noted
# for clang_mingw_check_compiled_once (clang_mingw_compiled_once.cmake).
function(clang_mingw_objects out_objects target)
    cmake_parse_arguments(PARSE_ARGV 2 compile "" "" "COMPILE_OPTIONS;SOURCES")
    set(options ${CLANG_MINGW_CLANG} ${CLANG_MINGW_COMPILE_OPTIONS} ${compile_COMPILE_OPTIONS})
    set(objects)
    foreach(source ${compile_SOURCES})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
        string(REGEX REPLACE "\\.[^.]*$" .obj object ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir/${source})
        get_filename_component(object_dir ${object} DIRECTORY)
        file(MAKE_DIRECTORY ${object_dir})
        # The dependencies apart, by absolute paths, which CMake needs and
        # the PDB must not hold.
        add_custom_command(OUTPUT ${object}
            COMMAND ${options} -I${PROJECT_SOURCE_DIR} -M -MF ${object}.d -MT ${object}
                ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            COMMAND ${options} -I. -c ${relative} -o ${object}
            DEPENDS ${source}
            DEPFILE ${object}.d
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "Building ${target} object ${source}"
            VERBATIM)
        list(APPEND objects ${object})
        clang_mingw_note_compiled(${source})
    endforeach()
    set(${out_objects} ${objects} PARENT_SCOPE)
endfunction()

# clang_mingw_library(target COMPILE_OPTIONS option... SOURCES source...)
# An archive of the sources compiled by this toolchain, which the DLL and
# programs of the GCC toolchain link as target. The archive names its
# members without paths, so no two sources may share a file name.
function(clang_mingw_library target)
    cmake_parse_arguments(PARSE_ARGV 1 library "" "" "COMPILE_OPTIONS;SOURCES")
    clang_mingw_objects(objects ${target} COMPILE_OPTIONS ${library_COMPILE_OPTIONS} SOURCES ${library_SOURCES})
    set(archive ${CMAKE_CURRENT_BINARY_DIR}/lib${target}.a)
    # D: no times, owners or modes, so the same objects give the same bytes.
    add_custom_command(OUTPUT ${archive}
        COMMAND ${CMAKE_COMMAND} -E rm -f ${archive}
        COMMAND ${CLANG_MINGW_AR} rcsD ${archive} ${objects}
        DEPENDS ${objects}
        COMMENT "Archiving ${target}"
        VERBATIM)
    add_custom_target(${target}_archive DEPENDS ${archive})
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES IMPORTED_LOCATION ${archive})
    add_dependencies(${target} ${target}_archive)
endfunction()

# clang_mingw_relative_to_build(out_paths path...)
# Sets out_paths to each path relative to the build root, where the link
# runs.
function(clang_mingw_relative_to_build out_paths)
    set(relative_paths)
    foreach(path ${ARGN})
        file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${path})
        list(APPEND relative_paths ${relative})
    endforeach()
    set(${out_paths} ${relative_paths} PARENT_SCOPE)
endfunction()

# clang_mingw_dll(target OUTPUT dll DEF file [RESOURCE rc] SOURCES source...
#                 COMPILE_OPTIONS option... ARCHIVES library... LINK_OPTIONS option...
#                 LIBRARIES file...)
# Links OUTPUT of its own SOURCES and the whole of each clang_mingw_library
# in ARCHIVES, with the module definition DEF and the PDB of the same name
# beside it, which the DLL names without a path; the target builds both
# with all. Sources, and DEF unless it is absolute, are relative to the
# current source directory.
function(clang_mingw_dll target)
    cmake_parse_arguments(PARSE_ARGV 1 dll "" "OUTPUT;DEF;RESOURCE"
        "SOURCES;COMPILE_OPTIONS;ARCHIVES;LINK_OPTIONS;LIBRARIES")
    clang_mingw_objects(inputs ${target} COMPILE_OPTIONS ${dll_COMPILE_OPTIONS} SOURCES ${dll_SOURCES})

    # The resource in the compiled form that lld converts itself, which it
    # places in a read-only section; compiled again when it or a file its
    # OBJECT_DEPENDS names changes.
    if(dll_RESOURCE)
        set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir/${target}.res)
        get_source_file_property(resource_depends ${dll_RESOURCE} OBJECT_DEPENDS)
        if(NOT resource_depends)
            set(resource_depends)
        endif()
        add_custom_command(OUTPUT ${resource}
            COMMAND ${CMAKE_RC_COMPILER} -O res -i ${dll_RESOURCE} -o ${resource}
            DEPENDS ${dll_RESOURCE} ${resource_depends}
            VERBATIM)
        list(APPEND inputs ${resource})
    endif()

    set(archives)
    foreach(library ${dll_ARCHIVES})
        get_target_property(archive ${library} IMPORTED_LOCATION)
        list(APPEND archives ${archive})
    endforeach()

    string(REGEX REPLACE "\\.dll$" .pdb pdb ${dll_OUTPUT})
    get_filename_component(pdb_name ${pdb} NAME)
    cmake_path(ABSOLUTE_PATH dll_DEF OUTPUT_VARIABLE def)
    clang_mingw_relative_to_build(relative_objects ${inputs})
    clang_mingw_relative_to_build(relative_archives ${archives})
    clang_mingw_relative_to_build(relative_def ${def})
    clang_mingw_relative_to_build(relative_output ${dll_OUTPUT})
    clang_mingw_relative_to_build(relative_pdb ${pdb})
    add_custom_command(OUTPUT ${dll_OUTPUT} ${pdb}
        COMMAND ${CLANG_MINGW_LLD} ${CLANG_MINGW_LINK_OPTIONS} ${dll_LINK_OPTIONS}
            -o ${relative_output} --pdb=${relative_pdb} --Xlink=-pdbaltpath:${pdb_name}
            ${relative_objects} --whole-archive ${relative_archives} --no-whole-archive ${relative_def}
            ${dll_LIBRARIES}
        COMMAND sh ${PROJECT_SOURCE_DIR}/tools/pe-checksum ${dll_OUTPUT}
        DEPENDS ${inputs} ${archives} ${def} ${PROJECT_SOURCE_DIR}/tools/pe-checksum
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Linking ${dll_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${dll_OUTPUT} ${pdb})
    foreach(library ${dll_ARCHIVES})
        add_dependencies(${target} ${library}_archive)
    endforeach()
endfunction()
