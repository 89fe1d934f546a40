# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the source of table 卦象 again from the verified texts and fails when
# it differs from the one in the repository.
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" "${JSON}" "${OUT}" RESULT_VARIABLE made)
if(NOT made EQUAL 0)
    message(FATAL_ERROR "make_hexagram_source.py failed")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${TSV}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "data/hexagrams.tsv is not what make_hexagram_source.py makes of data/hexagrams.json")
endif()
