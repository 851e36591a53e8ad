# Runs quintrel-tool with ARGS (words separated by "|", so that links keep
# their commas and semicolons) and checks its exit status, that its combined
# output matches PATTERN and, when STDERR_LINES is given, how many lines it
# wrote to standard error.
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND ${TOOL} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REPLACE "\n" " " all "${out}${err}")
if(NOT status EQUAL EXPECTED)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED}; output: ${all}")
endif()
if(NOT all MATCHES "${PATTERN}")
  message(FATAL_ERROR "output does not match '${PATTERN}': ${all}")
endif()
if(DEFINED STDERR_LINES)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks lines)
  if(NOT lines EQUAL STDERR_LINES)
    message(FATAL_ERROR "${lines} lines on standard error, expected ${STDERR_LINES}: ${err}")
  endif()
endif()
