# What ./run gives a fresh clone: building the program builds every module it loads at
# run time, and the layout step puts each of them beside the program.
#   cmake -DBUILD_DIR=<build tree> -DBIN=<build output folder> -DLAYOUT=<layout script>
#         -DTARGET=<program file> -DMODULES=<module files, "|" between> -DWORK=<scratch folder>
#         [-DNINJA=<ninja>] -P CheckProgramLayout.cmake
foreach(var BUILD_DIR BIN LAYOUT TARGET MODULES WORK)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "CheckProgramLayout: ${var} not given")
    endif()
endforeach()
string(REPLACE "|" ";" modules "${MODULES}")
set(missing "")

# The build graph: a fresh clone's `--target Varmion` builds only what the program's
# target depends on, so every module must be among its inputs.
if(NINJA)
    execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t query bin/${TARGET}
                    OUTPUT_VARIABLE graph RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "ninja -t query bin/${TARGET} failed (${rc})")
    endif()
    foreach(module IN LISTS modules)
        string(FIND "${graph}" "bin/${module}\n" at)
        if(at EQUAL -1)
            list(APPEND missing "${module} is not built with ${TARGET}")
        endif()
    endforeach()
endif()

# The layout step into an empty folder.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${LAYOUT} ${BIN} ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${LAYOUT} failed (${rc})")
endif()
foreach(file IN LISTS modules ITEMS ${TARGET})
    if(NOT EXISTS ${WORK}/${file})
        list(APPEND missing "${file} is not laid out beside ${TARGET}")
    endif()
endforeach()

list(LENGTH missing n)
if(n GREATER 0)
    string(JOIN "\n  " text ${missing})
    message(FATAL_ERROR "${n} module(s) missing:\n  ${text}")
endif()
list(LENGTH modules n)
message(STATUS "${n} modules built and laid out beside ${TARGET}")
