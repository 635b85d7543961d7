// Where the results file lives on Windows (a fixed path on drive C:), and paths read with
// Win32 calls rather than std::filesystem, whose first use would link the C++ run time's
// locales and streams into the program.
#include "card/file_path.h"
#include "card/results_file.h"
#include "unicode/utf.h"

#include <windows.h>

namespace korvax::card {

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }
bool hasDrive(const FilePath& path) { return path.size() >= 2 && path[1] == L':'; }

}  // namespace

FilePath defaultResultsPath() { return L"C:\\Tendrel\\korvax\\shows.txt"; }

FilePath folderOf(const FilePath& file) {
    const auto last = file.find_last_of(L"\\/");
    if (last == FilePath::npos) return hasDrive(file) ? file.substr(0, 2) : FilePath();
    auto end = last;
    while (end > 0 && isSeparator(file[end - 1])) --end;
    // A root keeps its separator: "C:\shows.txt" is in "C:\", "\shows.txt" in "\".
    if (end == 0) return file.substr(0, 1);
    if (end == 2 && hasDrive(file)) return file.substr(0, 3);
    return file.substr(0, end);
}

std::string pathText(const FilePath& path) { return unicode::toUtf8(path); }

}  // namespace korvax::card
