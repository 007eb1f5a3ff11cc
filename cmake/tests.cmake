# A test program of one build; under Wine after the prefix exists.
function(sonabar_add_test name)
    add_test(NAME ${name} COMMAND ${name} ${ARGN})
    if(WIN32)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()

# sonabar_win32_test(name source...): a Win32 test program of the built
# Sonabar.dll, built after it, that loads it (testing/sonabar_loading) and
# takes the paths CMake passes after GoogleTest's flags
# (testing/win32_test_main).
function(sonabar_win32_test name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE win32_test_main sonabar_loading)
    add_dependencies(${name} Sonabar)
endfunction()

# host_app_shell_test(name): tests/NAME_test.sh of the current folder, a
# shell script that runs HostApp.exe under Wine on files Linux tools make,
# in a work directory of its own, with the checks such scripts share
# (testing/host_app_shell/host_app_checks.sh).
function(host_app_shell_test name)
    add_test(NAME host_app_${name}_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}_test.sh
            ${PROJECT_SOURCE_DIR}/testing/host_app_shell/host_app_checks.sh
            ${SONABAR_RUN_WIN32} $<TARGET_FILE:HostApp> ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_tests_properties(host_app_${name}_test PROPERTIES
        FIXTURES_REQUIRED wine TIMEOUT 120
        ENVIRONMENT "${SONABAR_WINE_ENVIRONMENT}")
endfunction()

# release_unpacked_test(name TREE tree UNPACKED dir COMMAND command...)
# COMMAND, once both archives of the release in tree's build/dist are
# unpacked into dir, side by side as a user puts them; they are named by
# the label of tree's sources. The test needs the fixture release, the one
# that builds that release.
function(release_unpacked_test name)
    cmake_parse_arguments(PARSE_ARGV 1 release "" "TREE;UNPACKED" "COMMAND")
    add_test(NAME ${name} COMMAND sh -c [=[
            label=$(sh "$2/release/version_label.sh" "$2") || exit 1
            rm -rf "$1" && unzip -q "$2/build/dist/Sonabar-$label-win32.zip" -d "$1" &&
                unzip -q "$2/build/dist/Sonabar-$label-win32-debug.zip" -d "$1" && shift 2 && exec "$@"
        ]=] sh ${release_UNPACKED} ${release_TREE} ${release_COMMAND})
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED release)
endfunction()
