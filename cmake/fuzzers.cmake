# sonabar_fuzzer(name CORPUS folder RUNS count SOURCES source...)
# A libFuzzer program of SOURCES. CORPUS, relative to the current source
# directory, is its folder of kept inputs in the repository; RUNS the
# executions of its run in the tests. Inputs a run finds go to the build
# tree, never into the repository: a crash found is copied into the seed
# folder by hand, and stays a test. Each fuzzer is added to the global
# property SONABAR_FUZZERS as a line for the long runs of
# tools/run-fuzzers (make fuzz), which add to what earlier long runs
# found: name, program, seeds, found inputs, crash inputs' prefix.
function(sonabar_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 fuzzer "" "CORPUS;RUNS" "SOURCES")
    add_executable(${name} ${fuzzer_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    cmake_path(ABSOLUTE_PATH fuzzer_CORPUS OUTPUT_VARIABLE seeds)
    set(artifacts ${CMAKE_CURRENT_BINARY_DIR}/${name}-)

    # Every kept input once.
    add_test(NAME ${name}_corpus COMMAND ${name} -runs=0 ${seeds})
    # A fixed number of executions from a fixed seed, from the seeds alone,
    # in a folder of its own removed before and after: the same commit
    # makes the same inputs, so the test gives the same answer every time,
    # and a crash it finds comes back when its command is run by hand.
    # Random fuzzing is make fuzz's. Left out, as they vary from run to
    # run: rereading the found inputs once a second (-reload) and inputs
    # made of compared values (-use_cmp), some of which are addresses.
    set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}-fixed-run)
    add_test(NAME ${name}_fixed_run_clean COMMAND ${CMAKE_COMMAND} -E rm -rf ${scratch})
    add_test(NAME ${name}_fixed_run COMMAND ${name} -runs=${fuzzer_RUNS} -seed=1 -reload=0 -use_cmp=0
        -timeout=20 -create_missing_dirs=1 -artifact_prefix=${scratch}/ ${scratch}/found ${seeds})
    add_test(NAME ${name}_fixed_run_cleanup COMMAND ${CMAKE_COMMAND} -E rm -rf ${scratch})
    set_tests_properties(${name}_fixed_run_clean PROPERTIES FIXTURES_SETUP ${name}_scratch)
    set_tests_properties(${name}_fixed_run_cleanup PROPERTIES FIXTURES_CLEANUP ${name}_scratch)
    set_tests_properties(${name}_fixed_run PROPERTIES FIXTURES_REQUIRED ${name}_scratch TIMEOUT 300)

    set_property(GLOBAL APPEND_STRING PROPERTY SONABAR_FUZZERS
        "${name}\t$<TARGET_FILE:${name}>\t${seeds}\t${artifacts}found-long\t${artifacts}\n")
endfunction()
