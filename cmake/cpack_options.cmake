# Read by cpack when it packs: every file in a package (and the zip) carries the time of the
# last commit, so two builds of one commit pack the same bytes. A SOURCE_DATE_EPOCH already
# set (by a distribution's builder) is kept. A source tree without its history (a released
# archive) packs with the date of the package's changelog entry, fixed in the sources.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}
                    OUTPUT_VARIABLE korvax_commit_time OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE korvax_git_status ERROR_QUIET)
    if(korvax_git_status EQUAL 0 AND korvax_commit_time MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} ${korvax_commit_time})
    else()
        set(ENV{SOURCE_DATE_EPOCH} 1797163200)  # Sun, 13 Dec 2026 12:00:00 +0000
    endif()
endif()
