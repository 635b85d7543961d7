// The floor the Windows build is measured against: a bare Win32 program that shows the same
// greeting box the game starts with.
#include <windows.h>

int main() {
    MessageBoxW(nullptr, L"Korvax Zuzizidu by Hollowquill", L"Welcome to Korvax Zuzizidu!", MB_OK);
    return 0;
}
