#pragma once
// The one rule for a name typed into a dialog's box: the name dialog and the
// new-score dialog both read the text with it, and each answers each kind of
// text in its own way (the new-score dialog takes blanks for a name, the
// name dialog does not).

#include <string>
#include <string_view>

namespace tumbrix::scores {

enum class TypedKind {
    Nothing,     // no character a name can hold
    Blanks,      // blanks only
    FreeRecord,  // as it is stored (cut to 25 characters and filled with
                 // blanks), the name field of a free record: 25 underscores
    Name,
};

struct TypedName {
    TypedKind kind;
    std::string name;  // the text without the characters a name cannot hold
    bool leftOut;      // whether the text held any
};

TypedName readTypedName(std::string_view typed);

}  // namespace tumbrix::scores
