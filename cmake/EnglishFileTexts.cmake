# The file layer's messages in English, taken from the English language table: a file can
# fail before a language table is loaded (the configuration file is read to choose it) or
# after the table was freed, and its message must still be read. Writes
# <out_dir>/core/text/EnglishFileTexts.inc, which core/text/ResManager.cpp includes.
include(${CMAKE_CURRENT_LIST_DIR}/LanguageTableEntries.cmake)
function(varm_english_file_texts root out_dir)
    set(file_texts "")
    varm_language_table_entries(${root}/resources/eng/language.txt "\n71(3[0-9]|7[89]|[89][0-9])##[^\r\n]*"
                                file_texts)
    file(WRITE ${out_dir}/core/text/EnglishFileTexts.inc.tmp "${file_texts}")
    file(COPY_FILE ${out_dir}/core/text/EnglishFileTexts.inc.tmp ${out_dir}/core/text/EnglishFileTexts.inc
         ONLY_IF_DIFFERENT)
endfunction()
