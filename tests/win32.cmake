# Tests of what only the Win32 backend does, on its real windows and boxes (run under Wine),
# and what Active Accessibility reads of them.
korvax_gui_test(win32_backend_test oleacc oleaut32 ole32 version)
# Wine sees the host's files on drive Z:.
target_compile_definitions(win32_backend_test PRIVATE KORVAX_SCREENS_DIR="Z:${CMAKE_BINARY_DIR}/screens"
                                                     KORVAX_VERSION="${PROJECT_VERSION}")

# A stranger's oleacc.dll and an assistive tool's question, for the planted-library check.
add_subdirectory(planted_dll)
