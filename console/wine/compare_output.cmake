# Runs PROGRAM (sorvexc.exe, under Wine) on FOLDER/script.rpn and compares its standard
# output, byte for byte, with FOLDER/expected.txt, whose lines the program ends with the
# system's CR LF; its status must be 0. The output goes through a file, which keeps the
# bytes as written.
set(written ${CMAKE_CURRENT_BINARY_DIR}/sorvexc_exe_output.txt)
set(wanted ${CMAKE_CURRENT_BINARY_DIR}/sorvexc_exe_expected.txt)
execute_process(COMMAND wine ${PROGRAM} -f ${FOLDER}/script.rpn OUTPUT_FILE ${written} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sorvexc.exe ended with ${status}")
endif()
file(READ ${FOLDER}/expected.txt expected)
string(REPLACE "\n" "\r\n" expected "${expected}")
file(WRITE ${wanted} "${expected}")
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${written} ${wanted} RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "sorvexc.exe wrote ${written}, not ${wanted}")
endif()
