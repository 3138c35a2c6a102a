# Runs PROGRAM with ARGS and checks that it exits 0 with a German help naming the file argument
# and every command word.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code STREQUAL "0")
  message(FATAL_ERROR "exit code ${code}\nstdout: ${out}\nstderr: ${err}")
endif()
foreach(expected IN ITEMS "Aufruf:" "[DATEI]" "--version" "lemo plz POSTLEITZAHL" "lemo check VERTRAG.lemo")
  string(FIND "${out}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "help lacks '${expected}':\n${out}")
  endif()
endforeach()
