// Where the results file lives on Windows: a fixed path on drive C:.
#include "card/results_file.h"

namespace korvax::card {

std::filesystem::path defaultResultsPath() { return std::filesystem::path(L"C:\\Tendrel\\korvax\\shows.txt"); }

}  // namespace korvax::card
