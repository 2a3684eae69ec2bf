#pragma once
// The rules of the name dialog without its screen: which layout it offers,
// and what OK makes of the list's pick and the typed text.

#include <string>

namespace tumbrix::frontend {

enum class NameLayout {
    BoxOnly,     // no player stored yet: a text box only
    ListOnly,    // the table is full: the list of stored names only
    ListAndBox,  // both
};

// From the name fields of records 1 and 42 as the level chooser read them.
NameLayout nameLayout(const std::string& firstrecordname, const std::string& lastrecordname);

struct NameAnswer {
    bool accepted = false;
    std::string name;     // the accepted name
    std::string message;  // the refusal
};

// OK's validation. `picked` is the selected list item (a name field as
// stored), or empty when nothing is selected; `typed` is the text box's text,
// read by the rule the new-score dialog shares (scores/typed_name.h).
// Characters a name cannot hold are left out of a typed name. Blanks only
// count as nothing typed; the 25 underscores of a free record, or a text
// that is cut to them when stored, are no name, and beside a pick they are
// still a typed text.
NameAnswer validateName(NameLayout layout, const std::string& picked, bool anyPicked, const std::string& typed);

}  // namespace tumbrix::frontend
