/*
 * Builds, checks and reads the fixed-width text of one score record: a name field, then a time
 * field and a moves field for each level. paddedName and fieldText make fields of the right width,
 * wellFormed decides whether text read from a file can be taken as a record, and the accessors
 * locate fields through fieldStart. Any accessor given a record of the wrong length, or a level
 * outside 1..kLevelCount, raises a program error instead of reading past the text. emptyRecord and
 * markerRecord are each built on their first call and then shared by reference.
 */
#include "scores/score_record.h"

#include <algorithm>

#include "platform/program_error.h"

namespace tumbrix::scores {

namespace {

// Each level has two fields: time first, then moves. Field 2*(level-1) is the time and the next
// one is the moves.
constexpr int kFieldCount = 2 * game::kLevelCount;

// Fields follow the name directly: field 0 starts at 25, field 1 at 30, and field 3 at 40.
std::size_t fieldStart(int field) { return static_cast<std::size_t>(kNameLength + kFieldLength * field); }

void checkLevel(int level) {
    if (level < 1 || level > game::kLevelCount) platform::programError("no level " + std::to_string(level) + " in a score record");
}

// A wrong length here is a program error, not bad data. Text read from a file is screened by
// wellFormed before it reaches the accessors.
const std::string& checked(const std::string& record) {
    if (record.size() != static_cast<std::size_t>(kRecordLength))
        platform::programError("a score record of " + std::to_string(record.size()) + " characters");
    return record;
}

int fieldAt(const std::string& record, int field) {
    return fieldValue(std::string_view(checked(record)).substr(fieldStart(field), kFieldLength));
}

// Blanks, then one or more digits to the end of the field, at most 9999.
bool wellFormedField(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return false;
    for (std::size_t j = i; j < field.size(); ++j)
        if (field[j] < '0' || field[j] > '9') return false;
    return fieldValue(field) <= kMaxFieldValue;
}

}  // namespace

bool nameCharacter(char c) {
    // Names are Windows-1252: control characters and the five unused places
    // of the set are not characters a name can hold.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) return false;
    return u != 0x81 && u != 0x8d && u != 0x8f && u != 0x90 && u != 0x9d;
}

// The name is padded before the comparison, so 30 underscores match but 10 underscores do not,
// because they become 10 underscores and 15 blanks.
bool namesAFreeRecord(std::string_view name) { return paddedName(name) == kFreeName; }

std::string paddedName(std::string_view name) {
    // Cutting to 25 characters comes first, so the replacement never runs over more than the
    // field, and resize can only add blanks.
    std::string padded(name.substr(0, kNameLength));
    for (char& c : padded)
        if (!nameCharacter(c)) c = '?';
    padded.resize(kNameLength, ' ');
    return padded;
}

std::string trimmedName(std::string_view name) {
    // An empty name, or one of blanks only, gives npos and so an empty string.
    const std::size_t end = name.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

std::string fieldText(int value) {
    // Clamping keeps the result at exactly five characters: -3 gives "    0", 12345 gives " 9999"
    // and 7 gives "    7".
    value = std::clamp(value, 0, kMaxFieldValue);
    std::string digits = std::to_string(value);
    return std::string(kFieldLength - digits.size(), ' ') + digits;
}

int fieldValue(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    int value = 0;
    // A field holds five characters, so the value stays below 100000.
    for (int n = 0; i < field.size() && n < kFieldLength && field[i] >= '0' && field[i] <= '9'; ++i, ++n)
        value = value * 10 + (field[i] - '0');
    return value;
}

const std::string& emptyRecord() {
    static const std::string record = [] {
        std::string r = kFreeName;
        for (int f = 0; f < kFieldCount; ++f) r += " 0000";
        return r;
    }();
    return record;
}

const std::string& markerRecord() {
    static const std::string record = [] {
        // The header takes 24 characters and '=' fills the rest, so every field holds '=' signs
        // and wellFormed rejects the marker.
        std::string r = "Tumbrix II score table. ";
        while (r.size() < static_cast<std::size_t>(kRecordLength)) r += '=';
        return r;
    }();
    return record;
}

std::string newPlayerRecord(const std::string& padded) {
    // Padding again means an unpadded or over-long name still gives a record of kRecordLength
    // characters. The substr supplies the zero fields.
    return paddedName(padded) + emptyRecord().substr(kNameLength);
}

// The name characters are checked one by one without padding, and underscores pass, so a free
// record counts as well-formed.
bool wellFormed(std::string_view text) {
    if (text.size() != static_cast<std::size_t>(kRecordLength)) return false;
    for (char c : text.substr(0, kNameLength))
        if (!nameCharacter(c)) return false;
    for (int f = 0; f < kFieldCount; ++f)
        if (!wellFormedField(text.substr(fieldStart(f), kFieldLength))) return false;
    return true;
}

std::string nameField(const std::string& record) { return checked(record).substr(0, kNameLength); }

bool isFree(const std::string& record) { return nameField(record) == kFreeName; }

// Level 1 reads the field at offset 25 and level 2 the one at offset 35.
int timeScore(const std::string& record, int level) {
    checkLevel(level);
    return fieldAt(record, 2 * (level - 1));
}

int movesScore(const std::string& record, int level) {
    checkLevel(level);
    return fieldAt(record, 2 * (level - 1) + 1);
}

int recordLevelScore(const std::string& record, int level) {
    return timeScore(record, level) + movesScore(record, level);
}

// Every field is at most 9999, so the sum of the int values is exact in a double.
double recordTotal(const std::string& record) {
    double total = 0;
    for (int f = 0; f < kFieldCount; ++f) total += fieldAt(record, f);
    return total;
}

// A copy of base is changed and base is left as it was. For level 3 with time 350 and moves 12,
// the ten characters at offset 45 become "  350   12".
std::string groupReplacement(const std::string& base, int level, int time, int moves) {
    checkLevel(level);
    std::string record = checked(base);
    record.replace(fieldStart(2 * (level - 1)), 2 * kFieldLength, fieldText(time) + fieldText(moves));
    return record;
}

}  // namespace tumbrix::scores
