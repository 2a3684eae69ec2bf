#include "frontend/name_rules.h"

#include "scores/score_record.h"

namespace tumbrix::frontend {

namespace {

// The typed text with the characters no stored name can hold left out.
std::string storableCharacters(const std::string& typed) {
    std::string kept;
    for (char c : typed)
        if (scores::storableName(std::string(1, c))) kept += c;
    return kept;
}

// Blanks only count as nothing typed at all.
bool typedNothing(const std::string& typed) { return typed.find_first_not_of(' ') == std::string::npos; }

NameAnswer refuse(const char* message) { return {.accepted = false, .name = {}, .message = message}; }
NameAnswer accept(std::string name) { return {.accepted = true, .name = std::move(name), .message = {}}; }

}  // namespace

NameLayout nameLayout(const std::string& firstrecordname, const std::string& lastrecordname) {
    if (firstrecordname == scores::kFreeName) return NameLayout::BoxOnly;
    if (lastrecordname != scores::kFreeName) return NameLayout::ListOnly;
    return NameLayout::ListAndBox;
}

NameAnswer validateName(NameLayout layout, const std::string& picked, bool anyPicked, const std::string& typed) {
    const std::string name = storableCharacters(typed);
    const bool typedSomething = !typedNothing(name);
    // The underscores of a free record are typed, but they are no name, nor
    // is anything that is cut to them when stored.
    const bool typedName = typedSomething && !scores::namesAFreeRecord(name);
    switch (layout) {
    case NameLayout::BoxOnly:
        return typedName ? accept(name) : refuse("You did not Type your name!");
    case NameLayout::ListOnly:
        return anyPicked ? accept(scores::trimmedName(picked)) : refuse("You did not select a name!");
    case NameLayout::ListAndBox:
        if (anyPicked && typedSomething) return refuse("Select only a name from the list or Type your name!");
        if (anyPicked) return accept(scores::trimmedName(picked));
        return typedName ? accept(name) : refuse("You did not enter your name!");
    }
    return refuse("You did not enter your name!");
}

}  // namespace tumbrix::frontend
