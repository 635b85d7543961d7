# Tests of what only the Win32 backend does, on its real windows and boxes (run under Wine).
korvax_gui_test(win32_backend_test)
