/*
 * Holds the instructions tour's page table, an alternate wording of page 1 and the built places of
 * the marker frames. The table is built once on first use and handed out by 1-based page number.
 * Each page's marker list gives an element with a left and top; the tour moves those frames there
 * and hides the rest. Out-of-range page or marker numbers go to programError before any array is
 * indexed.
 */
#include "frontend/tour_pages.h"

#include <array>

#include "platform/program_error.h"

namespace tumbrix::frontend {

namespace {

using platform::Rgb;

// Windows-1252 text: 0x85 is the ellipsis, 13 a line break.
#define ELLIPSIS "\x85"
// Both macros are spliced between adjacent literals, which the compiler joins into one string per
// page; they are undefined after the table so nothing later sees them.
#define NEWLINE "\r"

// Only page 1 carries this colour, and pages with no colour keep the label's current one. So cream
// holds from page 1 through page 14, and wrapping from page 18 back to page 1 restores it.
constexpr Rgb kCream{255, 233, 164};

// Pages come in pairs where the first ends with "click Next" and the next keeps its marker 5 place
// and adds another. For example, page 3 shows marker 5 at 5910,5700, and page 4 shows that marker
// plus marker 4 at 6000,1650.
std::array<TourPage, kTourPages> buildPages() {
    return {{
        {"When you click on 'Click To Play' (At the right bottom of the first screen), the thirteen levels buttons "
         "will show. Click on one of them to play the level you like. Then the screen - surrounded by red - will "
         "show.",
         kCream, {{0, 0, 0}}},
        {"Click on 'Enter Your Name'. Then select your name, or type it if you are new player. This step is "
         "optional and you can just start." NEWLINE
         "The game will not memorize your name until you score one of the best scores in any of the levels.",
         std::nullopt, {{4, 6000, 30}}},
        {"When you click on 'Start'" ELLIPSIS "click Next" ELLIPSIS, std::nullopt, {{5, 5910, 5700}}},
        {"When you click on 'Start'" ELLIPSIS NEWLINE "'Shuffling" ELLIPSIS
         "' shows, and the cubes (or the squares) start to shuffle for some time.",
         std::nullopt, {{4, 6000, 1650}, {5, 5910, 5700}}},
        {"This shows the position which the cubes (or squares) should reach it before you consume your moves or "
         "your time.",
         std::nullopt, {{5, 4740, 4440}}},
        {"When you click on this button " ELLIPSIS " click Next" ELLIPSIS, std::nullopt, {{5, 2040, 4020}}},
        {"When you click on this button" NEWLINE "This column rotates.", std::nullopt,
         {{1, 1800, 675}, {5, 2040, 4020}}},
        {"When you move the mouse over this cube " ELLIPSIS " click Next" ELLIPSIS, std::nullopt, {{5, 1170, 2025}}},
        {"When you move the mouse over this cube" NEWLINE "This display shows you the colors of the 6 faces.",
         std::nullopt, {{2, 6720, 1920}, {5, 1170, 2025}}},
        {"Level Score: it starts with its maximum and begins to go down as you consume your time and moves. And it "
         "is the sum of Time Score and Moves Score. The maximum score varies from level to level. It is - for "
         "example - 3000 points for level 5.",
         std::nullopt, {{4, 6000, 5310}}},
        {"Time Score: Now it is clear that it starts with its maximum and it holds on, for sometime,and then it "
         "begins to go down until it reaches zero. In level 5, it begins with 1200 points and it keeps this score "
         "for 120 seconds, then it starts to go down until it reaches zero in 320 seconds.",
         std::nullopt, {{4, 6000, 3690}}},
        {"Moves Score: It is the same as Time Score. In level 5 it begin with 1800 points and it keeps this score "
         "for 14 moves, then it starts to go down until it reaches zero in 74 moves..",
         std::nullopt, {{4, 6000, 4710}}},
        {"Your Score: It only shows if you entered your name providing that you have an account in Highest "
         "Scores. It is the total of your scores in all levels .If your scores in levels 1, 2, 3, 4, 5 are 500, "
         "1500, 1000, 500,  1900 and zero in the other levels. Your Score will be 5400.",
         std::nullopt, {{4, 6000, 510}}},
        {"Max. Score: It only shows if you entered your name providing that you have an account in Highest "
         "Scores. It is the total score you can make if you scored the maximum in the level you are playing.  If "
         "your total score (Your Score) is 5400, your recorded score in level 5 is 1900 and you are playing level "
         "5 - which has maximum score 3000, then your Max. Score will be 5400 - 1900 + 3000 = 6500.",
         std::nullopt, {{4, 6000, 840}}},
        {"The score is in this color if you still have time and moves to score the maximum", Rgb{0, 255, 0},
         {{3, 7200, 4710}}},
        {"The score is in this color if you can't score the maximum but you can still make some score",
         Rgb{255, 235, 164}, {{3, 7200, 5310}}},
        {"The score is in this color if you exceeded the time and moves to make a score", Rgb{255, 30, 0},
         {{3, 7200, 3690}}},
        {"This color applies only to Your Score and Max. Score. The score is in this color if you can't score the "
         "maximum but you can still make a new record for you.",
         Rgb{227, 227, 255}, {{3, 7200, 510}}},
    }};
}

#undef ELLIPSIS
#undef NEWLINE

}  // namespace

const TourPage& tourPage(int page) {
    // A function-local static is initialised on the first call only, so every later call returns
    // references into the same array.
    static const std::array<TourPage, kTourPages> pages = buildPages();
    if (page < 1 || page > kTourPages) platform::programError("no tour page " + std::to_string(page));
    // Pages are numbered from 1, so page 18 is pages[17].
    return pages[static_cast<std::size_t>(page - 1)];
}

const std::string& tourPageOneAfterClose() {
    // Page 1's table text without the quotation marks. Close shows page 1 first and then sets this
    // caption, so the colour and markers still come from the table.
    static const std::string text =
        "When you click on Click To Play (At the right bottom of the first screen), the thirteen levels buttons "
        "will show. Click on one of them to play the level you like. Then the screen - surrounded by red - will "
        "show.";
    return text;
}

platform::Place markerPlaceAsBuilt(int element) {
    // Each place is left, top, width and height, indexed by element 0..5. Marker 0 spans 9075 by
    // 6930 from the frame's top left, and it is the only one built visible, matching page 1.
    static constexpr platform::Place places[kTourMarkers] = {
        {0, 0, 9075, 6930},      {1800, 675, 1575, 3375}, {6720, 1920, 1575, 1500},
        {7200, 4650, 1575, 825}, {6000, 30, 2850, 825},   {4740, 4440, 1185, 1125},
    };
    if (element < 0 || element >= kTourMarkers) platform::programError("no marker frame " + std::to_string(element));
    return places[element];
}

}  // namespace tumbrix::frontend
