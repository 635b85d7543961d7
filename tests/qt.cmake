# Tests of what only the Qt backend does, on its real widgets, with Qt Test.
add_executable(qt_backend_test qt_backend_test.cpp)
set_target_properties(qt_backend_test PROPERTIES AUTOMOC ON)
target_link_libraries(qt_backend_test PRIVATE toolkit Qt6::Widgets Qt6::Test)
korvax_warnings(qt_backend_test)
add_test(NAME qt_backend_test COMMAND qt_backend_test)
set_tests_properties(qt_backend_test PROPERTIES ENVIRONMENT "${korvax_test_environment}")

# The real program on a real (virtual) X server, played through its windows with xdotool, its
# results writes traced for their durability.
if(NOT KORVAX_SANITIZE)
    find_program(XVFB_PROGRAM Xvfb)
    find_program(XDOTOOL_PROGRAM xdotool)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM)
        add_test(NAME end_to_end_under_xvfb
                 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/end_to_end.sh $<TARGET_FILE:korvax-zuzizidu>
                         ${CMAKE_BINARY_DIR}/screens $<TARGET_FILE:window_layout>)
        set_tests_properties(end_to_end_under_xvfb PROPERTIES RUN_SERIAL TRUE TIMEOUT 180)
    else()
        message(STATUS "Xvfb or xdotool missing: the end-to-end test is left out")
    endif()
endif()

# The real program played with the keyboard alone and read as a screen reader reads it
# (AT-SPI), on a virtual X server with a session bus of its own.
if(NOT KORVAX_SANITIZE)
    find_program(DBUS_RUN_SESSION dbus-run-session)
    execute_process(COMMAND /usr/bin/python3 -c "import pyatspi" RESULT_VARIABLE korvax_no_pyatspi
                    OUTPUT_QUIET ERROR_QUIET)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND DBUS_RUN_SESSION AND korvax_no_pyatspi EQUAL 0)
        add_test(NAME keyboard_and_screen_reader
                 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/screen_reader.sh $<TARGET_FILE:korvax-zuzizidu>
                         ${CMAKE_BINARY_DIR}/screens/accessibility-linux.txt)
        set_tests_properties(keyboard_and_screen_reader PROPERTIES RUN_SERIAL TRUE TIMEOUT 240)
    else()
        message(STATUS "Xvfb, xdotool, dbus-run-session or python3-pyatspi missing: the screen-reader test is left out")
    endif()
    # The same by keyboard under Orca itself, checking what it spoke.
    find_program(ORCA_PROGRAM orca)
    find_program(OPENBOX_PROGRAM openbox)
    find_program(SPEECH_DISPATCHER_PROGRAM speech-dispatcher)
    if(XVFB_PROGRAM AND XDOTOOL_PROGRAM AND ORCA_PROGRAM AND OPENBOX_PROGRAM AND SPEECH_DISPATCHER_PROGRAM)
        add_test(NAME played_under_orca
                 COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/orca.sh $<TARGET_FILE:korvax-zuzizidu>
                         ${CMAKE_BINARY_DIR}/screens/orca-spoken.txt)
        set_tests_properties(played_under_orca PROPERTIES RUN_SERIAL TRUE TIMEOUT 300)
    else()
        message(STATUS "Orca, openbox or speech-dispatcher missing: the test under Orca is left out")
    endif()
endif()
