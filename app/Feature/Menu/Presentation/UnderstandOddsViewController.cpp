/*
 * Builds a help page from a compact table instead of one call per text. Each row names a section
 * and says how many texts of each sort it has; setupContent turns the counts into numbered
 * resource keys, looks them up through help and appends the results from top to bottom.
 */
#include "app/Feature/Menu/Presentation/UnderstandOddsViewController.h"

#include "app/Utils/Resources/R.h"

namespace quorva {

UnderstandOddsViewController::UnderstandOddsViewController() { setTitle(R::string::help::understandodds()); }

void UnderstandOddsViewController::setupContent() {
    struct Section {
        const char* name;
        int paragraphs;
        int bullets;
        int trailingParagraphs;
    };
    // Row order is page order, and the counts must match the numbered texts that exist.
    // {"1stgoal", 2, 2, 1} gives the subtitle, then text1, text2, item1, item2 and text3.
    static constexpr Section kSections[] = {
        {"1N2", 2, 3, 0},         {"1N2handicap", 2, 3, 0}, {"1N2mitemps", 2, 3, 0},  {"1N2mitemps2nd", 1, 0, 0},
        {"1N2quart", 2, 3, 0},    {"double", 2, 3, 0},      {"midend", 2, 9, 0},      {"moreless", 2, 2, 0},
        {"1stgoal", 2, 2, 1},     {"exactscore", 1, 0, 0},  {"goalcount", 1, 0, 0},   {"1N2moreless", 2, 6, 0},
        {"face", 1, 0, 0},        {"facehandicap", 1, 0, 0}, {"faceset", 2, 2, 0},    {"1stkicker", 4, 0, 0},
        {"kicker", 4, 0, 0},      {"winner", 2, 0, 0},      {"ranking", 7, 0, 0},     {"performance", 2, 0, 0},
    };
    addTitle(help("understandodds"));
    addParagraph(help("understandodds.text1"));
    addParagraph(help("understandodds.text2"));
    for (const Section& section : kSections) {
        const std::string key = std::string("understandodds.") + section.name;
        addSubtitle(help(key));
        for (int i = 1; i <= section.paragraphs; ++i) addParagraph(help(key + ".text" + std::to_string(i)));
        for (int i = 1; i <= section.bullets; ++i) addBulletPoint(help(key + ".item" + std::to_string(i)));
        // Numbering carries on from the leading paragraphs: with 2 of them, the first trailing one
        // is text3.
        for (int i = 1; i <= section.trailingParagraphs; ++i) {
            addParagraph(help(key + ".text" + std::to_string(section.paragraphs + i)));
        }
    }
}

}  // namespace quorva
