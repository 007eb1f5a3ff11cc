# A second Windows toolchain inside the win32 build, for test programs of
# the MSVC ABI in C++ and in C: clang in cl mode (what clang-cl runs),
# linked by lld-link with no C runtime against the mingw import libraries
# of KERNEL32 and, where a program asks for it, USER32 (MINGW_KERNEL32 and
# MINGW_USER32, the top-level CMakeLists.txt). There is no Windows
# SDK: testing/windows_sdk/windows_declarations.h declares the part they
# call, and the build puts it where they include it, as windows.h. In the
# sources it has a name of its own, so that nothing that reads them takes
# it for the system's header.
find_program(MSVC_ABI_CLANG clang-14 REQUIRED)
find_program(MSVC_ABI_LINK lld-link-14 REQUIRED)
set(MSVC_ABI_WINDOWS_SDK ${CMAKE_BINARY_DIR}/windows_sdk)
configure_file(${PROJECT_SOURCE_DIR}/testing/windows_sdk/windows_declarations.h ${MSVC_ABI_WINDOWS_SDK}/windows.h
    COPYONLY)

# No stack cookies, type information or default libraries: there is no C
# runtime to provide them. clang-cl names 32-bit x86 __i386__ too, which cl
# does not: without it, headers see what cl shows them. C++20 for C++, C11
# for C, as each source's extension says.
set(MSVC_ABI_COMPILE_OPTIONS --driver-mode=cl --target=i686-pc-windows-msvc /nologo /O2 /arch:SSE2 /W4 /WX
    /GS- /GR- /Zl /U__i386__)
# The import libraries' objects carry no mark of safe exception handlers.
set(MSVC_ABI_LINK_OPTIONS /nologo /machine:x86 /nodefaultlib /safeseh:no)

# msvc_abi_binary(target OUTPUT file ENTRY function [DLL]
#                 SOURCES source... INCLUDE_DIRECTORIES directory...
#                 [LIBRARIES file...])
# Compiles each source, C++ or C, and links OUTPUT, an EXE for the console
# or, with DLL, a module, which starts at ENTRY, against KERNEL32 and the
# LIBRARIES; target builds it with all. The SDK's part above is on the
# include path.
function(msvc_abi_binary target)
    cmake_parse_arguments(PARSE_ARGV 1 binary DLL "OUTPUT;ENTRY" "SOURCES;INCLUDE_DIRECTORIES;LIBRARIES")
    set(objects_dir ${CMAKE_CURRENT_BINARY_DIR}/${target}.dir)
    get_filename_component(output_dir ${binary_OUTPUT} DIRECTORY)
    file(MAKE_DIRECTORY ${objects_dir} ${output_dir})
    list(TRANSFORM binary_INCLUDE_DIRECTORIES PREPEND -I)
    set(objects)
    foreach(source ${binary_SOURCES})
        get_filename_component(name ${source} NAME_WE)
        set(object ${objects_dir}/${name}.obj)
        if(source MATCHES "\\.c$")
            set(standard /std:c11)
        else()
            set(standard /std:c++20)
        endif()
        add_custom_command(OUTPUT ${object}
            COMMAND ${MSVC_ABI_CLANG} ${MSVC_ABI_COMPILE_OPTIONS} ${standard} ${binary_INCLUDE_DIRECTORIES}
                -imsvc ${MSVC_ABI_WINDOWS_SDK}
                /clang:-MD /clang:-MF${object}.d /clang:-MT${object} /c /Fo${object}
                -- ${CMAKE_CURRENT_SOURCE_DIR}/${source}
            DEPENDS ${source}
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
            /out:${binary_OUTPUT} ${objects} ${MINGW_KERNEL32} ${binary_LIBRARIES}
        DEPENDS ${objects}
        COMMENT "Linking MSVC-ABI ${binary_OUTPUT}"
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${binary_OUTPUT})
endfunction()
