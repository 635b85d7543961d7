#pragma once

#include <filesystem>
#include <string>

namespace korvax::card {

// A file's name as the operating system takes it: bytes on POSIX, UTF-16 on Windows. The card
// model holds names in this form and leaves std::filesystem to the POSIX half: on Windows the
// first use of std::filesystem::path links the C++ run time's locales and streams, which made up
// half of the program. A std::filesystem::path converts to it and back.
using FilePath = std::filesystem::path::string_type;

// The folder a path names its file in, as std::filesystem::path::parent_path reads it; empty
// for a bare file name.
FilePath folderOf(const FilePath& file);

#ifndef _WIN32
// The account's home folder, or empty when it has none.
FilePath homeFolder();
#endif

// A path as UTF-8 text, for messages. What is no valid text (a lone UTF-16 surrogate in a
// Windows name) shows as U+FFFD.
std::string pathText(const FilePath& path);

}  // namespace korvax::card
