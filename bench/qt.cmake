# The floor: a bare Qt program with the same greeting box.
add_executable(korvax-baseline baseline.cpp startup_probe.h)
target_link_libraries(korvax-baseline PRIVATE Qt6::Widgets)
korvax_warnings(korvax-baseline)

# The game's start and a whole session, watched by the same probe.
add_executable(game_probe game_probe.cpp startup_probe.h)
target_link_libraries(game_probe PRIVATE windows korvax_resources Qt6::Widgets)
korvax_warnings(game_probe)

add_executable(long_session_bench long_session_bench.cpp)
target_link_libraries(long_session_bench PRIVATE windows korvax_resources Qt6::Widgets)
korvax_warnings(long_session_bench)

# Times a program (the Windows build under Wine) to its first window on the X server.
find_package(X11 REQUIRED)
add_executable(window_shown window_shown.cpp)
target_link_libraries(window_shown PRIVATE X11::X11)
korvax_warnings(window_shown)

# The storyline tools late in a long season: a Generate and one more card, the rules and the windows.
add_executable(storyline_window_bench storyline_window_bench.cpp)
target_link_libraries(storyline_window_bench PRIVATE windows korvax_resources Qt6::Widgets)
target_include_directories(storyline_window_bench PRIVATE ${PROJECT_SOURCE_DIR}/tests)
korvax_warnings(storyline_window_bench)
