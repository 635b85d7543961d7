# Sourced by the scripts that run the Windows build under Wine: a Wine prefix of the build's
# own, set up once, and a Wine server for it that stays up while the script runs.

# Prepares the prefix under the build folder; sets WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES.
prepare_wine() {
    local build=$1
    export WINEPREFIX="$(cd "$build" && pwd)/wineprefix"
    export WINEDEBUG=-all
    # No prompts to install Mono or Gecko: the game needs neither.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.korvax-ready" ]; then
        echo "wine: setting up a Wine prefix in $WINEPREFIX (once, about ten seconds)"
        rm -rf "$WINEPREFIX"
        wineboot --init >/dev/null 2>&1 || { echo "wine: wineboot could not set up the prefix"; return 1; }
        wineserver -w
        # Without a window manager Wine draws its own frames when windows are not "managed";
        # managed ones have none and take two seconds to hide.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
        # Debian's Wine fonts are used only once they are in the prefix's Fonts folder.
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
        wineserver -w
        touch "$WINEPREFIX/.korvax-ready"
    fi
    # Each run plays a new season: the one an earlier run left in this prefix goes.
    rm -rf "$WINEPREFIX/drive_c/users/"*"/Saved Games/Korvax Zuzizidu"
}

# A Wine server for the prefix for as long as the script runs: every program start reuses it.
start_wineserver() {
    wineserver -p </dev/null >/dev/null 2>&1
    # Wine's own helper programs start with the first program and outlive it; started here,
    # they do not hold on to the output of a test that ctest is reading.
    wine cmd /c exit </dev/null >/dev/null 2>&1
}
# Ends this prefix's server (and whatever still runs in it), and only that.
stop_wineserver() { wineserver -k 2>/dev/null || true; }
