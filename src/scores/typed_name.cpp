/*
 * Drops every character nameCharacter rejects, then classifies the rest, testing for empty, then
 * blanks only, then a free-record name, then any other name.
 */
#include "scores/typed_name.h"

#include "scores/score_record.h"

namespace tumbrix::scores {

TypedName readTypedName(std::string_view typed) {
    std::string name;
    for (char c : typed)
        if (nameCharacter(c)) name += c;
    // "ab\tc" keeps "abc", and leftOut is true.
    const bool leftOut = name.size() != typed.size();
    if (name.empty()) return {TypedKind::Nothing, name, leftOut};
    if (name.find_first_not_of(' ') == std::string::npos) return {TypedKind::Blanks, name, leftOut};
    if (namesAFreeRecord(name)) return {TypedKind::FreeRecord, name, leftOut};
    return {TypedKind::Name, name, leftOut};
}

}  // namespace tumbrix::scores
