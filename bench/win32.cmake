# Under Wine the start-up is measured beside a bare Win32 program with the same box and the
# same application manifest.
set(KORVAX_MANIFEST ${PROJECT_SOURCE_DIR}/app/windows/korvax-zuzizidu.manifest)
configure_file(win32_baseline.rc.in ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc PROPERTIES OBJECT_DEPENDS ${KORVAX_MANIFEST})
add_executable(korvax-baseline WIN32 win32_baseline.cpp ${CMAKE_CURRENT_BINARY_DIR}/win32_baseline.rc)
target_link_libraries(korvax-baseline PRIVATE user32)
