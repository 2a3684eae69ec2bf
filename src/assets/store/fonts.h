#pragma once
// The font names the screens use, and the installed faces that stand in for
// them: metric-compatible free faces in place of the classic desktop fonts.

#include <QString>
#include <optional>
#include <string>

namespace tumbrix::assets {

struct FontFace {
    QString family;
    bool black = false;  // drawn at the heaviest weight, bold or not
};

// The face for the font name `name` ("Times New Roman"); nothing for a name
// the game does not know.
std::optional<FontFace> findFont(const std::string& name);

}  // namespace tumbrix::assets
