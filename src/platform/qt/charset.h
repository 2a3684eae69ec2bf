#pragma once
// Game text is one byte a character in the Windows-1252 set; Qt text is
// Unicode. Text crosses between the two here and nowhere else.

#include <QString>
#include <string>

namespace tumbrix::platform::detail {

QString toQString(const std::string& text);
// Characters without a byte in the set are left out.
std::string fromQString(const QString& text);
// Whether the character has a byte in the set.
bool hasByte(QChar c);

}  // namespace tumbrix::platform::detail
