#pragma once
// Whether what stands under the journal's name beside the player's file is
// the game's own journal of that file, decided here alone. It is, where it
// is a plain file with one name (or a second that is a temp name of the
// game's, which a run cut short while naming it leaves where the disk
// cannot rename in one step), it is not the file itself, nobody but a user
// who may write the file could have written it (access.h), its own bytes
// say that it is a whole journal, and what the file holds now fits the
// write it was kept for (journal_format.h): a journal is known by what it
// and the file hold, never by the numbers the system gives a file, nor by
// its names. Only such a journal is put back or read; anything else under
// its name is left as it is. A journal of the game's that does not fit is
// kept aside under a copy name (copy.h), as a second name of it: such a
// second name makes it one kept aside only where it still does not fit.

#include <sys/stat.h>

#include <string>

#include "platform/files/journal_format.h"
#include "platform/files/place.h"

namespace tumbrix::platform {

// Why the file open at `fd`, which `st` describes and which stands under
// the journal's name beside the file that `found` describes (open to read
// at `fileFd` where it exists), is not the game's own journal of that file,
// in words: "bestscores has gone", "it is a link", "it has more than one
// name", "it belongs to a user who may not write bestscores", "it cannot be
// checked", "it bears no mark of the game's journals", "it does not match
// what bestscores holds"; empty where it is, and then `mark` holds what its
// header says and `fit` how the file stands to it (Neither, with the
// words, where all but that holds). A whole journal of the game's with a
// copy name as well is one kept aside where it does not fit (`keptAside`,
// "it is kept as bestscores.bak as well"), and else none of the game's
// own ("it has a second name, bestscores.bak.7"). Where `fd` only names it
// (opened with O_PATH, as it cannot be read), all but its bytes is checked.
std::string whyNotTheGamesJournal(const FoundFile& found, int fileFd, int fd, const struct stat& st,
                                  JournalMark& mark, JournalFit& fit, bool& keptAside);

}  // namespace tumbrix::platform
