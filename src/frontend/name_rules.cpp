/*
 * Chooses which of three layouts the name dialog offers and what OK makes of the dialog's inputs,
 * with both steps as functions that keep no state. nameLayout looks only at whether the first and
 * last score records hold the free-record name. validateName reads the typed text with
 * readTypedName and then decides by layout, returning either an accepted name or a refusal
 * message.
 */
#include "frontend/name_rules.h"

#include "scores/score_record.h"
#include "scores/typed_name.h"

namespace tumbrix::frontend {

namespace {

using scores::TypedKind;

NameAnswer refuse(const char* message) { return {.accepted = false, .name = {}, .message = message}; }
NameAnswer accept(std::string name) { return {.accepted = true, .name = std::move(name), .message = {}}; }

}  // namespace

NameLayout nameLayout(const std::string& firstrecordname, const std::string& lastrecordname) {
    // The first record is tested first, so an empty table, where the last record is free as well,
    // still gets the box alone.
    if (firstrecordname == scores::kFreeName) return NameLayout::BoxOnly;
    if (lastrecordname != scores::kFreeName) return NameLayout::ListOnly;
    return NameLayout::ListAndBox;
}

NameAnswer validateName(NameLayout layout, const std::string& picked, bool anyPicked, const std::string& typed) {
    const scores::TypedName text = scores::readTypedName(typed);
    // Blanks count as nothing typed at all. The underscores of a free record
    // are typed, but they are no name, nor is anything cut to them when stored.
    const bool typedSomething = text.kind == TypedKind::FreeRecord || text.kind == TypedKind::Name;
    const bool typedName = text.kind == TypedKind::Name;
    const std::string& name = text.name;
    switch (layout) {
    case NameLayout::BoxOnly:
        return typedName ? accept(name) : refuse("You did not Type your name!");
    case NameLayout::ListOnly:
        return anyPicked ? accept(scores::trimmedName(picked)) : refuse("You did not select a name!");
    case NameLayout::ListAndBox:
        // A pick beside typed underscores is refused here, but a pick beside blanks passes, since
        // blanks are not typedSomething.
        if (anyPicked && typedSomething) return refuse("Select only a name from the list or Type your name!");
        if (anyPicked) return accept(scores::trimmedName(picked));
        return typedName ? accept(name) : refuse("You did not enter your name!");
    }
    // Reached only when layout holds a value outside the three enumerators.
    return refuse("You did not enter your name!");
}

}  // namespace tumbrix::frontend
