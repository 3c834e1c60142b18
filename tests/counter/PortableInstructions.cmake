# Checks that the counter built with QM_PORTABLE holds none of its x86-64
# kernels: no instruction of AVX (none names a ymm register), which its AVX2
# scans use and the portable paths never do.
#
# cmake -DOBJDUMP=<objdump> -DPROGRAM=<scc> -P PortableInstructions.cmake

execute_process(COMMAND ${OBJDUMP} --disassemble --no-show-raw-insn ${PROGRAM}
                OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]*%ymm[^\n]*" wide "${code}")
list(LENGTH wide count)
if(count GREATER 0)
  list(SUBLIST wide 0 5 first)
  list(JOIN first "\n" shown)
  message(FATAL_ERROR "${PROGRAM} holds ${count} AVX instructions, such as:\n${shown}")
endif()
string(LENGTH "${code}" length)
if(length LESS 100000)
  message(FATAL_ERROR "${PROGRAM}: no code disassembled")
endif()
message(STATUS "${PROGRAM}: no AVX instruction")
