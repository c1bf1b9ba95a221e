# Plays a window script under Xvfb and checks what its screenshots held, from the line the shot
# tool prints for each ("screenshot DIR/NAME.png: screen in game; crystals 1, ...").
#   cmake -DXVFB_RUN=... -DSHOT=... -DSCRIPT=... -DDIR=... [-DPROFILE=FOLDER] [-DDATE=YYYY-MM-DD]
#         [-DSEED=N] [-DSAME=A=B] [-DEXPECT1=NAME=REGEX ... -DEXPECT9=NAME=REGEX]
#         -P RunWindowScript.cmake
# PROFILE, DATE and SEED (1 by default) go to the shot tool's --profile, --date and --seed; SAME:
# the screenshots A and B
# hold the same; EXPECTn: NAME's line matches REGEX.
foreach(required XVFB_RUN SHOT SCRIPT DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RunWindowScript.cmake needs -D${required}=...")
    endif()
endforeach()
set(options)
if(DEFINED PROFILE)
    list(APPEND options --profile ${PROFILE})
endif()
if(DEFINED DATE)
    list(APPEND options --date ${DATE})
endif()
if(NOT DEFINED SEED)
    set(SEED 1)
endif()
file(REMOVE_RECURSE ${DIR})
execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${SHOT} --seed ${SEED} --script ${SCRIPT}
        --screenshot-dir ${DIR} ${options}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
message("${output}${errors}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the shot tool ended with ${result}")
endif()

# What the screenshot a_Name held; fails when it was not taken.
function(read_shot a_Name a_Out)
    string(REGEX MATCH "screenshot [^\n]*/${a_Name}\\.png: ([^\n]*)" line "${output}")
    if(NOT line)
        message(FATAL_ERROR "no screenshot ${a_Name}")
    endif()
    set(${a_Out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

if(DEFINED SAME)
    string(REPLACE "=" ";" pair "${SAME}")
    list(GET pair 0 first)
    list(GET pair 1 second)
    read_shot(${first} first_line)
    read_shot(${second} second_line)
    if(NOT first_line STREQUAL second_line)
        message(FATAL_ERROR "${second} holds \"${second_line}\", not \"${first_line}\" as ${first}")
    endif()
endif()
foreach(index RANGE 1 9)
    if(NOT DEFINED EXPECT${index})
        continue()
    endif()
    string(FIND "${EXPECT${index}}" "=" equals)
    string(SUBSTRING "${EXPECT${index}}" 0 ${equals} name)
    math(EXPR from "${equals} + 1")
    string(SUBSTRING "${EXPECT${index}}" ${from} -1 expected)
    read_shot(${name} line)
    if(NOT line MATCHES "${expected}")
        message(FATAL_ERROR "${name} holds \"${line}\", which does not match \"${expected}\"")
    endif()
endforeach()
