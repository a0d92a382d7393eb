# The markers the program writes into records where no record is named ("<without
# location>", "<calculated from climate>"), in every shipped language table: a file written
# in one language is read in another, and each language's form of a marker is that marker.
# Writes <out_dir>/core/text/SprachMarken.inc, which core/text/SprachMarken.cpp includes;
# the ids are those of core/text/SprachMarken.h.
function(varm_sprach_marken root out_dir)
    file(GLOB tables ${root}/resources/*/language.txt)
    list(SORT tables)
    set(marken "")
    foreach(table IN LISTS tables)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
        file(READ ${table} table_text ENCODING UTF-8)
        # Brackets and semicolons would split or join the entries of a CMake list: kept aside.
        string(REPLACE "[" "@VARM_LB@" table_text "\n${table_text}")
        string(REPLACE "]" "@VARM_RB@" table_text "${table_text}")
        string(REPLACE ";" "@VARM_SC@" table_text "${table_text}")
        string(REGEX MATCHALL "\n(3310|5218)##[^\r\n]*" lines "${table_text}")
        foreach(line IN LISTS lines)
            string(REGEX MATCH "^\n([0-9]+)##(.*)$" matched "${line}")
            set(text "${CMAKE_MATCH_2}")
            string(REPLACE "\\" "\\\\" text "${text}")
            string(REPLACE "\"" "\\\"" text "${text}")
            string(APPEND marken "    {${CMAKE_MATCH_1}, u\"${text}\"},\n")
        endforeach()
    endforeach()
    set(VARM_LB "[")
    set(VARM_RB "]")
    set(VARM_SC ";")
    file(CONFIGURE OUTPUT ${out_dir}/core/text/SprachMarken.inc CONTENT "${marken}" @ONLY)
endfunction()
