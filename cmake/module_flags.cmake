# Everything that goes into a loadable module: no exceptions and no type
# information, which the host's process does not expect of a plug-in,
# hidden symbols so that only the export list is visible, and code a shared
# object can hold.
function(sonabar_module_flags target)
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON
        C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# The oldest Windows (a list of major and minor version) in the header of a
# program the GNU toolchain links.
function(sonabar_oldest_windows target version)
    list(GET version 0 major)
    list(GET version 1 minor)
    target_link_options(${target} PRIVATE -Wl,--major-os-version,${major},--minor-os-version,${minor}
        -Wl,--major-subsystem-version,${major},--minor-subsystem-version,${minor})
endfunction()

# The fuzzers steer by the coverage of the code under test alone, so the
# doubles and the model stay fast: the folder that defines such code asks
# for the instrumentation.
function(sonabar_fuzz_coverage target)
    if(SONABAR_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()
