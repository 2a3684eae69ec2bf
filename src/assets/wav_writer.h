#pragma once
// Packs samples into a complete RIFF/WAVE file: 16-bit PCM, stereo.

#include <QByteArray>

#include "assets/synth.h"

namespace tumbrix::assets::detail {

QByteArray wavFile(const Stereo& samples, int rate);

}  // namespace tumbrix::assets::detail
