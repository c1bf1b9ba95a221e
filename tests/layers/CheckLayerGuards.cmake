# Every header of the run flow and the presentation must stop a build of the rules or the shared
# core that includes it: preprocessed as those layers are built, each must fail on the guard.
# -DCXX=compiler -DSRC=source folder
file(GLOB headers ${SRC}/core/flow/*.h ${SRC}/presentation/*.h)
list(FILTER headers EXCLUDE REGEX "/LayerGuard\\.h$")
set(unguarded)
foreach(header IN LISTS headers)
    execute_process(COMMAND ${CXX} -std=c++20 -E -x c++ -DSHOREGUARD_BELOW_FLOW -I${SRC} ${header}
        -o /dev/null RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
    if(result EQUAL 0 OR NOT errors MATCHES "cannot include the run flow or the presentation")
        list(APPEND unguarded ${header})
    endif()
endforeach()
list(LENGTH headers count)
if(count EQUAL 0)
    message(FATAL_ERROR "no flow or presentation headers found under ${SRC}")
endif()
if(unguarded)
    list(JOIN unguarded "\n  " lines)
    message(FATAL_ERROR "these headers do not include core/flow/LayerGuard.h, so the rules could "
        "include them:\n  ${lines}")
endif()
message(STATUS "${count} flow and presentation headers are closed to the rules")
