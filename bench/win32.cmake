# Under Wine the start-up is measured beside a bare Win32 program with the same box.
add_executable(korvax-baseline WIN32 win32_baseline.cpp)
target_link_libraries(korvax-baseline PRIVATE user32)
