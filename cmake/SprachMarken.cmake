# The markers the program writes into records where no record is named ("<without
# location>", "<calculated from climate>"), in every shipped language table: a file written
# in one language is read in another, and each language's form of a marker is that marker.
# Writes <out_dir>/core/text/SprachMarken.inc, which core/text/SprachMarken.cpp includes;
# the ids are those of core/text/SprachMarken.h.
include(${CMAKE_CURRENT_LIST_DIR}/LanguageTableEntries.cmake)
function(varm_sprach_marken root out_dir)
    file(GLOB tables ${root}/resources/*/language.txt)
    list(SORT tables)
    set(marken "")
    foreach(table IN LISTS tables)
        varm_language_table_entries(${table} "\n(3310|5218)##[^\r\n]*" marken)
    endforeach()
    file(WRITE ${out_dir}/core/text/SprachMarken.inc.tmp "${marken}")
    file(COPY_FILE ${out_dir}/core/text/SprachMarken.inc.tmp ${out_dir}/core/text/SprachMarken.inc
         ONLY_IF_DIFFERENT)
endfunction()
