#pragma once
// Every sound clip of the game is synthesised here as a complete PCM WAV file.

#include <QByteArray>
#include <string>

namespace tumbrix::assets {

// The WAV bytes of the clip named `name` (for example "Clk1.wav"), made on
// first use and cached. An unknown name gives an empty array.
QByteArray clip(const std::string& name);

}  // namespace tumbrix::assets
