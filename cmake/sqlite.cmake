# SQLite, for the season file, as the target korvax_sqlite. On Linux, Debian's libsqlite3. On
# Windows, the same version compiled in: its amalgamation made from Debian's own source package
# (scripts/sqlite-source.sh, run here when the build folder lacks it), with the options SQLite
# recommends for a program that embeds it, and no extension loading.
if(WIN32)
    enable_language(C)
    execute_process(COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/sqlite-source.sh ${CMAKE_BINARY_DIR}/sqlite
                    OUTPUT_VARIABLE korvax_sqlite_folder OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE korvax_sqlite_status)
    if(NOT korvax_sqlite_status EQUAL 0 OR NOT EXISTS ${korvax_sqlite_folder}/sqlite3.c)
        message(FATAL_ERROR "SQLite's sources for the Windows build could not be made (see above)")
    endif()
    add_library(korvax_sqlite STATIC ${korvax_sqlite_folder}/sqlite3.c)
    target_include_directories(korvax_sqlite SYSTEM PUBLIC ${korvax_sqlite_folder})
    target_compile_definitions(korvax_sqlite PRIVATE
        SQLITE_DQS=0 SQLITE_THREADSAFE=0 SQLITE_DEFAULT_MEMSTATUS=0 SQLITE_DEFAULT_WAL_SYNCHRONOUS=1
        SQLITE_LIKE_DOESNT_MATCH_BLOBS SQLITE_MAX_EXPR_DEPTH=0 SQLITE_OMIT_DECLTYPE SQLITE_OMIT_DEPRECATED
        SQLITE_OMIT_PROGRESS_CALLBACK SQLITE_OMIT_SHARED_CACHE SQLITE_OMIT_LOAD_EXTENSION SQLITE_USE_ALLOCA
        SQLITE_WIN32_NO_ANSI)
    target_compile_options(korvax_sqlite PRIVATE -Os -w)
else()
    find_package(SQLite3 REQUIRED)
    add_library(korvax_sqlite INTERFACE)
    target_link_libraries(korvax_sqlite INTERFACE SQLite::SQLite3)
endif()
