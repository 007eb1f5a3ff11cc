# A test program of one build; under Wine after the prefix exists.
function(sonabar_add_test name)
    add_test(NAME ${name} COMMAND ${name} ${ARGN})
    if(WIN32)
        set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
    endif()
endfunction()
