# A second Windows toolchain inside the win32 build, for test programs of
# the MSVC C++ ABI: clang in cl mode (what clang-cl runs), linked by
# lld-link with no C runtime against the mingw import library of KERNEL32.
find_program(MSVC_ABI_CLANG clang-14 REQUIRED)
find_program(MSVC_ABI_LINK lld-link-14 REQUIRED)
set(MSVC_ABI_KERNEL32 /usr/i686-w64-mingw32/lib/libkernel32.a)

# No stack cookies, type information or default libraries: there is no C
# runtime to provide them. clang-cl names 32-bit x86 __i386__ too, which cl
# does not: without it, headers see what cl shows them.
set(MSVC_ABI_COMPILE_OPTIONS --driver-mode=cl --target=i686-pc-windows-msvc /nologo /O2 /arch:SSE2 /std:c++20 /W4 /WX
    /GS- /GR- /Zl /U__i386__)
# The import library's objects carry no mark of safe exception handlers.
set(MSVC_ABI_LINK_OPTIONS /nologo /machine:x86 /nodefaultlib /safeseh:no)

# msvc_abi_binary(target OUTPUT file ENTRY function [DLL]
#                 SOURCES source... INCLUDE_DIRECTORIES directory...)
# Compiles each source and links OUTPUT, an EXE for the console or, with
# DLL, a module, which starts at ENTRY; target builds it with all.
function(msvc_abi_binary target)
    cmake_parse_arguments(PARSE_ARGV 1 binary DLL "OUTPUT;ENTRY" "SOURCES;INCLUDE_DIRECTORIES")
    set(objects_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir)
    file(MAKE_DIRECTORY ${objects_dir})
    list(TRANSFORM binary_INCLUDE_DIRECTORIES PREPEND -I)
    set(objects)
    foreach(source ${binary_SOURCES})
        get_filename_component(name ${source} NAME_WE)
        set(object ${objects_dir}/${name}.obj)
        add_custom_command(OUTPUT ${object}
            COMMAND ${MSVC_ABI_CLANG} ${MSVC_ABI_COMPILE_OPTIONS} ${binary_INCLUDE_DIRECTORIES}
                /clang:-MD /clang:-MF${object}.d /clang:-MT${object} /c /Fo${object}
                -- ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            MAIN_DEPENDENCY ${source}
            DEPFILE ${object}.d
            COMMENT "Building MSVC-ABI object ${name}.obj"
            VERBATIM)
        list(APPEND objects ${object})
    endforeach()
    if(binary_DLL)
        set(kind /dll /implib:${objects_dir}/${target}.lib)
    else()
        set(kind /subsystem:console)
    endif()
    add_custom_command(OUTPUT ${binary_OUTPUT}
        COMMAND ${MSVC_ABI_LINK} ${MSVC_ABI_LINK_OPTIONS} ${kind} /entry:${binary_ENTRY}
            /out:${binary_OUTPUT} ${objects} ${MSVC_ABI_KERNEL32}
        DEPENDS ${objects}
        COMMENT "Linking MSVC-ABI ${binary_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${binary_OUTPUT})
endfunction()
