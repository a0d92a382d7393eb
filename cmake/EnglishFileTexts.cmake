# The file layer's messages in English, taken from the English language table: a file can
# fail before a language table is loaded (the configuration file is read to choose it) or
# after the table was freed, and its message must still be read. Writes
# <out_dir>/core/text/EnglishFileTexts.inc, which core/text/ResManager.cpp includes.
function(varm_english_file_texts root out_dir)
    set(eng_table ${root}/resources/eng/language.txt)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${eng_table})
    file(READ ${eng_table} table_text ENCODING UTF-8)
    # Brackets and semicolons would split or join the entries of a CMake list: kept aside.
    string(REPLACE "[" "@VARM_LB@" table_text "${table_text}")
    string(REPLACE "]" "@VARM_RB@" table_text "${table_text}")
    string(REPLACE ";" "@VARM_SC@" table_text "${table_text}")
    string(REGEX MATCHALL "\n71(3[0-9]|7[89]|[89][0-9])##[^\r\n]*" file_text_lines "${table_text}")
    set(file_texts "")
    foreach(line IN LISTS file_text_lines)
        string(REGEX MATCH "^\n([0-9]+)##(.*)$" matched "${line}")
        set(text "${CMAKE_MATCH_2}")
        string(REPLACE "\\" "\\\\" text "${text}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(APPEND file_texts "    {${CMAKE_MATCH_1}, u\"${text}\"},\n")
    endforeach()
    set(VARM_LB "[")
    set(VARM_RB "]")
    set(VARM_SC ";")
    file(CONFIGURE OUTPUT ${out_dir}/core/text/EnglishFileTexts.inc CONTENT "${file_texts}" @ONLY)
endfunction()
