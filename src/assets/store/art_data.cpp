// The game's art, taken into the program byte for byte: the resource file
// that the resource compiler made from the art generator's output. Read in
// place, it costs nothing until a picture or clip is asked for.
//
// TUMBRIX_ART_RCC is that file's path, set by the build.

asm(".pushsection .rodata\n"
    ".balign 64\n"
    ".globl tumbrix_art_rcc\n"
    ".type tumbrix_art_rcc, @object\n"
    "tumbrix_art_rcc:\n"
    ".incbin \"" TUMBRIX_ART_RCC "\"\n"
    ".popsection\n");
