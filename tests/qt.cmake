# Tests of what only the Qt backend does, on its real widgets, with Qt Test.
add_executable(qt_backend_test qt_backend_test.cpp)
set_target_properties(qt_backend_test PROPERTIES AUTOMOC ON)
target_link_libraries(qt_backend_test PRIVATE toolkit Qt6::Widgets Qt6::Test)
korvax_warnings(qt_backend_test)
add_test(NAME qt_backend_test COMMAND qt_backend_test)
set_tests_properties(qt_backend_test PROPERTIES ENVIRONMENT "${korvax_test_environment}")

# The real program, played by a script on a virtual X server: the script gets the program and
# where to write what it saw, then any further arguments. One at a time: each plays a whole game.
function(korvax_played_test name script timeout output)
    add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} $<TARGET_FILE:korvax-zuzizidu> ${output} ${ARGN})
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT ${timeout})
endfunction()

# Played through its windows with xdotool, its results writes traced for their durability.
if(NOT KORVAX_SANITIZE)
    find_program(XVFB_PROGRAM Xvfb)
    find_program(XDOTOOL_PROGRAM xdotool)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM)
        korvax_played_test(end_to_end_under_xvfb end_to_end.sh 180 ${CMAKE_BINARY_DIR}/screens $<TARGET_FILE:window_layout>)
    else()
        message(STATUS "Xvfb or xdotool missing: the end-to-end test is left out")
    endif()
endif()

# Played with the keyboard alone and read as a screen reader reads it (AT-SPI), with a session
# bus of its own.
if(NOT KORVAX_SANITIZE)
    find_program(DBUS_RUN_SESSION dbus-run-session)
    execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE korvax_no_pyatspi
                    OUTPUT_QUIET ERROR_QUIET)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND DBUS_RUN_SESSION AND korvax_no_pyatspi EQUAL 0)
        korvax_played_test(keyboard_and_screen_reader screen_reader.sh 240 ${CMAKE_BINARY_DIR}/screens/accessibility-linux.txt)
    else()
        message(STATUS "Xvfb, xdotool, dbus-run-session or python3-pyatspi missing: the screen-reader test is left out")
    endif()
    # The same by keyboard under Orca itself, checking what it spoke.
    find_program(ORCA_PROGRAM orca)
    find_program(OPENBOX_PROGRAM openbox)
    find_program(SPEECH_DISPATCHER_PROGRAM speech-dispatcher)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND ORCA_PROGRAM AND OPENBOX_PROGRAM AND SPEECH_DISPATCHER_PROGRAM)
        korvax_played_test(played_under_orca orca.sh 300 ${CMAKE_BINARY_DIR}/screens/orca-spoken.txt)
    else()
        message(STATUS "Orca, openbox or speech-dispatcher missing: the test under Orca is left out")
    endif()
endif()
