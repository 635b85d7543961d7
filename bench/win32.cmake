# Under Wine the start-up is measured beside a bare Win32 program with the same box and the
# same application manifest.
set(KORVAX_MANIFEST ${PROJECT_SOURCE_DIR}/app/windows/korvax-zuzizidu.manifest)
configure_file(win32_baseline.rc.in ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc PROPERTIES OBJECT_DEPENDS ${KORVAX_MANIFEST})
add_executable(korvax-baseline WIN32 win32_baseline.cpp ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc)
target_link_libraries(korvax-baseline PRIVATE user32)

# Peak memory with every window on screen, beside a bare program with five empty windows of the
# same sizes, and beside the same five windows each with a themed button and a line of text.
add_executable(win32_windows_on_screen win32_windows_on_screen.cpp)
target_link_libraries(win32_windows_on_screen PRIVATE windows toolkit_testing korvax_resources psapi)
korvax_warnings(win32_windows_on_screen)
add_executable(win32_season_windows win32_season_windows.cpp)
target_link_libraries(win32_season_windows PRIVATE windows toolkit_testing korvax_resources)
korvax_warnings(win32_season_windows)
add_executable(win32_empty_windows win32_empty_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc)
target_link_libraries(win32_empty_windows PRIVATE user32 gdi32 psapi)
korvax_warnings(win32_empty_windows)
add_executable(win32_windows_with_text win32_empty_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc)
target_compile_definitions(win32_windows_with_text PRIVATE KORVAX_FLOOR_WITH_TEXT)
target_link_libraries(win32_windows_with_text PRIVATE user32 gdi32 psapi)
korvax_warnings(win32_windows_with_text)
