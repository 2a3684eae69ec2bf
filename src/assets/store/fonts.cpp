#include "assets/store/fonts.h"

#include <map>

namespace tumbrix::assets {

std::optional<FontFace> findFont(const std::string& name) {
    static const std::map<std::string, FontFace> faces = {
        {"MS Sans Serif", {QStringLiteral("Liberation Sans")}},
        {"Arial", {QStringLiteral("Liberation Sans")}},
        {"Arial Black", {QStringLiteral("Liberation Sans"), true}},
        {"Times New Roman", {QStringLiteral("Liberation Serif")}},
        {"Traditional Arabic", {QStringLiteral("Liberation Serif")}},
    };
    // The match is exact and case-sensitive: "arial" finds nothing.
    if (auto found = faces.find(name); found != faces.end()) return found->second;
    return std::nullopt;
}

}  // namespace tumbrix::assets
