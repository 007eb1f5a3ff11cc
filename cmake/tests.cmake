# A test program of one build; under Wine after the prefix exists.
function(sonabar_add_test name)
    add_test(NAME ${name} COMMAND ${name} ${ARGN})
    if(WIN32)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()

# host_app_shell_test(name): tests/NAME_test.sh of the current folder, a
# shell script that runs HostApp.exe under Wine on files Linux tools make,
# in a work directory of its own.
function(host_app_shell_test name)
    add_test(NAME host_app_${name}_test
        COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/tests/${name}_test.sh
            ${PROJECT_SOURCE_DIR}/tools/run-win32 $<TARGET_FILE:HostApp> ${CMAKE_CURRENT_BINARY_DIR}/${name})
    set_tests_properties(host_app_${name}_test PROPERTIES
        FIXTURES_REQUIRED wine TIMEOUT 120
        ENVIRONMENT "${SONABAR_WINE_ENVIRONMENT}")
endfunction()
