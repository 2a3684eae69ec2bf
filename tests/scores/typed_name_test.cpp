// The rule both dialogs read a typed name by: what is left of the text once
// the characters a name cannot hold are left out, and what kind of name that
// is as it would be stored.
#include <gtest/gtest.h>

#include <string>

#include "scores/typed_name.h"

namespace tumbrix::scores {
namespace {

TEST(TypedNameTest, IsReadAsItWouldBeStored) {
    using K = TypedKind;
    const std::string freeName(25, '_');
    struct Case {
        std::string typed;
        TypedKind kind;
        std::string name;
        bool leftOut;
    };
    const Case cases[] = {
        {"Ann", K::Name, "Ann", false},
        {std::string(24, '_'), K::Name, std::string(24, '_'), false},
        {std::string(25, 'x'), K::Name, std::string(25, 'x'), false},
        {std::string(26, 'x'), K::Name, std::string(26, 'x'), false},  // cut to 25 when stored
        {"Zo\xeb", K::Name, "Zo\xeb", false},                          // one byte in the single-byte set
        {" " + std::string(24, '_'), K::Name, " " + std::string(24, '_'), false},
        {"", K::Nothing, "", false},
        {"   ", K::Blanks, "   ", false},
        {freeName, K::FreeRecord, freeName, false},
        {freeName + "Zed", K::FreeRecord, freeName + "Zed", false},
        {freeName + " ", K::FreeRecord, freeName + " ", false},
        // Characters a name cannot hold: control characters and the unused
        // places of the set.
        {"Ann\tLee", K::Name, "AnnLee", true},
        {std::string("A\0n", 3), K::Name, "An", true},
        {"Ann\x7f", K::Name, "Ann", true},
        {"Ann\x81", K::Name, "Ann", true},
        {"\t", K::Nothing, "", true},
        {" \t ", K::Blanks, "  ", true},
        {std::string(12, '_') + "\t" + std::string(13, '_'), K::FreeRecord, freeName, true},
    };
    for (const Case& c : cases) {
        const TypedName read = readTypedName(c.typed);
        EXPECT_EQ(read.kind, c.kind) << '"' << c.typed << '"';
        EXPECT_EQ(read.name, c.name) << '"' << c.typed << '"';
        EXPECT_EQ(read.leftOut, c.leftOut) << '"' << c.typed << '"';
    }
}

}  // namespace
}  // namespace tumbrix::scores
