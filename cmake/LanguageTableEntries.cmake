# The entries of a language table whose lines match `line_regex` ("\n<id>##<text>"), appended
# to `out_var` as C++ initialisers `{id, u"text"},`, one a line; the table is a configure
# dependency. Brackets and semicolons would split or join the entries of a CMake list, so
# they are kept aside while the table is read.
function(varm_language_table_entries table line_regex out_var)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    file(READ ${table} table_text ENCODING UTF-8)
    string(REPLACE "[" "@VARM_LB@" table_text "\n${table_text}")
    string(REPLACE "]" "@VARM_RB@" table_text "${table_text}")
    string(REPLACE ";" "@VARM_SC@" table_text "${table_text}")
    string(REGEX MATCHALL "${line_regex}" lines "${table_text}")
    set(entries "${${out_var}}")
    foreach(line IN LISTS lines)
        string(REGEX MATCH "^\n([0-9]+)##(.*)$" matched "${line}")
        set(text "${CMAKE_MATCH_2}")
        string(REPLACE "\\" "\\\\" text "${text}")
        string(REPLACE "\"" "\\\"" text "${text}")
        string(REPLACE "@VARM_LB@" "[" text "${text}")
        string(REPLACE "@VARM_RB@" "]" text "${text}")
        string(REPLACE "@VARM_SC@" ";" text "${text}")
        string(APPEND entries "    {${CMAKE_MATCH_1}, u\"${text}\"},\n")
    endforeach()
    set(${out_var} "${entries}" PARENT_SCOPE)
endfunction()
