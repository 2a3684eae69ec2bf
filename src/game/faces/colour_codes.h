#pragma once
// The six face colours of the cubes and the picture elements that show them.
// Every picture family numbers its pictures by colour code, so a face table
// value picks a picture by adding the family's base element.

namespace tumbrix::game::faces {

// A colour code: 1..6.
namespace colour {
inline constexpr int Blue = 1;
inline constexpr int Cream = 2;
inline constexpr int LightCyan = 3;
inline constexpr int Pink = 4;
inline constexpr int Green = 5;
inline constexpr int Lavender = 6;
}  // namespace colour
inline constexpr int kColourCount = 6;

inline constexpr bool isColourCode(int code) { return code >= 1 && code <= kColourCount; }

// Placeholders shown by the load step and hidden by every Start.
inline constexpr int kBlankCube = 10;    // element of a cell array
inline constexpr int kBlankSquare = 20;  // element of a cell array
inline constexpr int kBlankStrip = 0;    // element of a top or right strip

// Element of colour `code` in each picture family.
inline constexpr int frontElement(int code) { return 10 + code; }        // cell array fXY
inline constexpr int stripElement(int code) { return code; }             // uX1 and r5Y
inline constexpr int targetFrontElement(int code) { return 210 + code; }  // illus
inline constexpr int targetTopElement(int code) { return 220 + code; }    // illus
inline constexpr int targetRightElement(int code) { return 230 + code; }  // illus

// Face display slots: 1 front, 2 top, 3 right, 4 left, 5 back, 6 bottom.
inline constexpr int kFaceSlotCount = 6;
inline constexpr int faceSlotElement(int slot, int code) { return 100 + 10 * slot + code; }  // illus

}  // namespace tumbrix::game::faces
