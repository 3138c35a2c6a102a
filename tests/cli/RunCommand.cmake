# Runs PROGRAM with ARGS (a ;-list) and checks the exit code, standard output and that nothing
# went to standard error. EXPECTED_OUT is the output without its final line end ("" = none);
# EXPECTED_FILE names a file holding the whole expected output instead; EXPECTED_ERR is a text
# standard error must hold. EMULATOR runs a cross-built PROGRAM (Wine); the Windows paths it prints
# are compared in their Unix form, Wine's drive Z: being the Unix root.
execute_process(COMMAND ${EMULATOR} "${PROGRAM}" ${ARGS}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(DEFINED EMULATOR)
  foreach(stream IN ITEMS out err)
    string(REGEX REPLACE "[Zz]:\\\\" "/" ${stream} "${${stream}}")
    string(REPLACE "\\" "/" ${stream} "${${stream}}")
  endforeach()
endif()
if(DEFINED EXPECTED_FILE)
  file(READ "${EXPECTED_FILE}" expected)
elseif(EXPECTED_OUT STREQUAL "")
  set(expected "")
else()
  set(expected "${EXPECTED_OUT}\n")
endif()
if(NOT code STREQUAL "${EXPECTED_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECTED_CODE}\nstdout: ${out}\nstderr: ${err}")
endif()
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "stdout '${out}', expected '${expected}'")
endif()
if(DEFINED EXPECTED_ERR)
  string(FIND "${err}" "${EXPECTED_ERR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "stderr '${err}' lacks '${EXPECTED_ERR}'")
  endif()
elseif(NOT err STREQUAL "" AND NOT ALLOW_STDERR)
  message(FATAL_ERROR "unexpected stderr: ${err}")
endif()
