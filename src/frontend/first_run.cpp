// The title screen's first-run test of the score file. A file that is not
// set up is set up afresh, but an old file with anything in it is kept
// beside it as `bestscores.bak` first. When the file cannot be used, the
// game goes on and the title says once that scores will not be kept.
#include <filesystem>
#include <system_error>

#include "frontend/front_end.h"
#include "frontend/welcm.h"
#include "game/program.h"
#include "scores/score_file.h"

namespace tumbrix::frontend {

namespace {

namespace fs = std::filesystem;

// A copy of the file as it is now, when it exists and holds anything; the
// copy's path, or empty when there is nothing to keep or it cannot be
// copied. A folder where no copy can be made takes no new file either, so
// the set-up that follows cannot overwrite the old file there.
fs::path copyAside(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) == 0 || ec) return {};
    fs::path copy = file;
    copy += ".old";
    if (!fs::copy_file(file, copy, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(copy, ec);
        return {};
    }
    return copy;
}

}  // namespace

void Welcm::prepareScoreFile() {
    scores::ScoreFile file(screen_.runtime().workDir());
    const fs::path copy = copyAside(file.path());
    std::error_code ec;

    bool wasReset = false;
    const bool usable = file.setUpIfNeeded(&wasReset);
    if (!copy.empty()) {
        if (wasReset) {
            fs::path backup = file.path();
            backup += ".bak";
            // Should the renaming fail, the copy stays, under its own name.
            fs::rename(copy, backup, ec);
        } else {
            fs::remove(copy, ec);
        }
    }
    if (!usable) {
        scorenote->setCaption(file.error() + ". You can play, but your scores cannot be saved this time.");
        scorenote->setVisible(true);
    }
}

}  // namespace tumbrix::frontend
