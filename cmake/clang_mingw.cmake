# The toolchain of the shipped Sonabar.dll, a second one inside the win32
# build: clang against mingw-w64's headers and import libraries, linked by
# lld with no C runtime. Unlike GCC and GNU ld it writes the symbols into a
# PDB, the form Windows debuggers read.
#
# A PDB records the command lines and paths it was made from, so that the
# same sources give the same bytes in any folder, sources are compiled from
# the source root by relative names, the link runs in the build root with
# relative names, and the PDB calls the two /src and /build.
find_program(CLANG_MINGW_CLANG clang-14 REQUIRED)
find_program(CLANG_MINGW_LLD ld.lld-14 REQUIRED)
set(CLANG_MINGW_KERNEL32 ${CMAKE_FIND_ROOT_PATH}/lib/libkernel32.a)
# What the tests read the DLL and its PDB with.
foreach(tool readobj pdbutil symbolizer cxxfilt)
    string(TOUPPER ${tool} name)
    find_program(LLVM_${name} llvm-${tool}-14 REQUIRED)
endforeach()

# mingw-w64's headers and clang's own, no others. Debug information is
# CodeView alone; the DWARF exception model would add call frame
# information as DWARF (.debug_frame), so the model is one that adds none
# where nothing throws.
set(CLANG_MINGW_COMPILE_OPTIONS --target=i686-w64-mingw32 -nostdlibinc -isystem ${CMAKE_FIND_ROOT_PATH}/include
    -g -gcodeview -fsjlj-exceptions -fno-exceptions -fno-unwind-tables -fno-asynchronous-unwind-tables
    -ffile-compilation-dir=/src)
set(CLANG_MINGW_LINK_OPTIONS -m i386pe --Xlink=-pdbsourcepath:/build)

# clang_mingw_dll(target OUTPUT dll DEF file [RESOURCE rc]
#                 SOURCES source... INCLUDE_DIRECTORIES directory...
#                 COMPILE_OPTIONS option... LINK_OPTIONS option... LIBRARIES file...)
# Compiles each source and links OUTPUT with the module definition DEF and
# the PDB of the same name beside it, which the DLL names without a path;
# the target builds both with all. Sources and directories are relative to
# the current source directory.
function(clang_mingw_dll target)
    cmake_parse_arguments(PARSE_ARGV 1 dll "" "OUTPUT;DEF;RESOURCE"
        "SOURCES;INCLUDE_DIRECTORIES;COMPILE_OPTIONS;LINK_OPTIONS;LIBRARIES")
    set(objects_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir)
    set(includes)
    set(absolute_includes)
    foreach(directory ${dll_INCLUDE_DIRECTORIES})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${directory})
        list(APPEND includes -I${relative})
        list(APPEND absolute_includes -I${CMAKE_CURRENT_SOURCE_DIR}/${directory})
    endforeach()

    set(options ${CLANG_MINGW_CLANG} ${CLANG_MINGW_COMPILE_OPTIONS} ${dll_COMPILE_OPTIONS})
    set(inputs)
    foreach(source ${dll_SOURCES})
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${source})
        string(REGEX REPLACE "\\.[^.]*$" .obj object ${objects_dir}/${source})
        get_filename_component(object_dir ${object} DIRECTORY)
        file(MAKE_DIRECTORY ${object_dir})
        # The dependencies apart, by absolute paths, which CMake needs and
        # the PDB must not hold.
        add_custom_command(OUTPUT ${object}
            COMMAND ${options} ${absolute_includes} -M -MF ${object}.d -MT ${object}
                ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            COMMAND ${options} ${includes} -c ${relative} -o ${object}
            DEPENDS ${source}
            DEPFILE ${object}.d
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            COMMENT "Building ${target} object ${source}"
            VERBATIM)
        list(APPEND inputs ${object})
    endforeach()

    # The resource in the compiled form that lld converts itself, which it
    # places in a read-only section.
    if(dll_RESOURCE)
        set(resource ${objects_dir}/${target}.res)
        add_custom_command(OUTPUT ${resource}
            COMMAND ${CMAKE_RC_COMPILER} -O res -i ${dll_RESOURCE} -o ${resource}
            DEPENDS ${dll_RESOURCE}
            VERBATIM)
        list(APPEND inputs ${resource})
    endif()

    string(REGEX REPLACE "\\.dll$" .pdb pdb ${dll_OUTPUT})
    get_filename_component(pdb_name ${pdb} NAME)
    set(relative_inputs)
    foreach(input ${inputs} ${CMAKE_CURRENT_SOURCE_DIR}/${dll_DEF} ${dll_OUTPUT} ${pdb})
        file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${input})
        list(APPEND relative_inputs ${relative})
    endforeach()
    list(POP_BACK relative_inputs relative_pdb)
    list(POP_BACK relative_inputs relative_output)
    add_custom_command(OUTPUT ${dll_OUTPUT} ${pdb}
        COMMAND ${CLANG_MINGW_LLD} ${CLANG_MINGW_LINK_OPTIONS} ${dll_LINK_OPTIONS}
            -o ${relative_output} --pdb=${relative_pdb} --Xlink=-pdbaltpath:${pdb_name}
            ${relative_inputs} ${dll_LIBRARIES}
        COMMAND sh ${PROJECT_SOURCE_DIR}/tools/pe-checksum ${dll_OUTPUT}
        DEPENDS ${inputs} ${dll_DEF} ${PROJECT_SOURCE_DIR}/tools/pe-checksum
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        COMMENT "Linking ${dll_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${dll_OUTPUT} ${pdb})
endfunction()
