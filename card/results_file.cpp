/*
 * Builds the results file's text and writes it, turning each failure the durable replace reports
 * into one sentence for the player. writeResultsFile checks three things in turn: an empty path,
 * then a read-only target, then any error. reasonFor maps that error to a phrase that names the
 * folder or the target, and failureText wraps the phrase with the file's path. A successful write
 * carries an empty message.
 */
#include "card/results_file.h"

#include "card/durable_file.h"
#include "card/rating_text.h"

#include <system_error>

namespace korvax::card {

std::string resultsFileText(const ShowRatings& ratings) {
    // What is written is what was shown: the shown text read back as a number.
    const auto record = [](std::string_view name, double value) {
        // Each record is the quoted name, a comma, the number and CR LF. For example, 5.5 gives
        // "Korvax",5.5 and then CR LF.
        return "\"" + std::string(name) + "\"," + numberText(readNumber(numberText(value))) + "\r\n";
    };
    return record("Korvax", ratings.own) + record("Draymor", ratings.rival);
}

namespace {

std::string reasonFor(const ReplaceResult& result) {
    const std::error_code error = result.error;
    const FilePath folder = folderOf(result.target);
    // A missing folder is checked before the error code, so its message wins over whatever code
    // came with it.
    if (result.folderMissing)
        return "the folder \"" + pathText(folder) + "\" does not exist; create it to keep the show results";
    if (error == std::errc::not_a_directory)
        return "a part of the folder \"" + pathText(folder) + "\" is a file, not a folder";
    if (error == std::errc::is_a_directory) return "\"" + pathText(result.target) + "\" is a folder, not a file";
    if (error == std::errc::no_space_on_device) return "the disk is full";
    if (error == std::errc::text_file_busy)
        return "it is open in another program; close it there and run the card again";
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        return "permission denied";
    if (error == std::errc::read_only_file_system) return "the disk is read-only";
    // Any other code falls back to the system's own message for it.
    return error.message();
}

std::string failureText(const FilePath& file, const std::string& reason) {
    return "The show results could not be saved to \"" + pathText(file) + "\": " + reason + ".";
}

}  // namespace

WriteResult writeResultsFile(const FilePath& file, const ShowRatings& ratings) {
    if (file.empty())
        return {false, "The show results could not be saved: this account has no home folder to keep them in."};
    const auto result = replaceFileDurably(file, resultsFileText(ratings));
    if (result.readOnly)
        return {false, failureText(file, "\"" + pathText(result.target) +
                                             "\" is read-only, and the game does not overwrite a read-only file")};
    // A read-only target is reported before any error code, and only when no read-only flag is set
    // does an error get mapped through reasonFor.
    if (result.error) return {false, failureText(file, reasonFor(result))};
    return {true, {}};
}

}  // namespace korvax::card
