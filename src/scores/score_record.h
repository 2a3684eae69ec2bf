#pragma once
// One record of the score table as text: a 25-character name field and,
// per level, a 5-character time field and a 5-character moves field.
// Plain text rules, no file access.

#include <string>
#include <string_view>

#include "game/level_count.h"

namespace tumbrix::scores {

inline constexpr int kNameLength = 25;
inline constexpr int kFieldLength = 5;
inline constexpr int kRecordLength = kNameLength + 2 * kFieldLength * game::kLevelCount;  // 155
inline constexpr int kMaxFieldValue = 9999;

// The name field of a free record: 25 underscores.
inline const std::string kFreeName(kNameLength, '_');

// A character a name can hold: a printable single-byte character, no
// control character (typed_name.h reads typed names by it).
bool nameCharacter(char c);
// Whether `name`, as it is stored (cut to 25 characters and filled with
// blanks), is the name field of a free record: 25 underscores, and anything
// after them.
bool namesAFreeRecord(std::string_view name);

// `name` (1..25 characters) filled with blanks to 25 characters. A
// character a name cannot hold becomes '?' and a longer name is cut, so
// the result always fits the name field.
std::string paddedName(std::string_view name);
// `name` without its trailing blanks.
std::string trimmedName(std::string_view name);

// A value 0..9999 as its 5-character field: 350 gives "  350".
std::string fieldText(int value);
// The number a field holds: leading blanks skipped, then the digits that
// follow; no digits read as 0. " 0000" reads as 0.
int fieldValue(std::string_view field);

// The free record: 25 underscores and 26 times " 0000".
const std::string& emptyRecord();
// The fixed text of the last record of a set-up file.
const std::string& markerRecord();
// A player's first record: the padded name and 26 times " 0000".
std::string newPlayerRecord(const std::string& padded);

// Whether `text` is a score record as this game writes them: 155
// characters, a printable name field and 26 fields of blanks followed by
// digits, each at most 9999. Anything else reads as a free record.
bool wellFormed(std::string_view text);

// The fields of a well-formed record, read one by one (levels 1..kLevelCount).
std::string nameField(const std::string& record);
bool isFree(const std::string& record);  // its name field is the underscores
int timeScore(const std::string& record, int level);
int movesScore(const std::string& record, int level);
int recordLevelScore(const std::string& record, int level);
// The sum of all 26 fields; the table is ordered by it.
double recordTotal(const std::string& record);

// `base` with the fields of `level` replaced by `time` and `moves`.
std::string groupReplacement(const std::string& base, int level, int time, int moves);

}  // namespace tumbrix::scores
