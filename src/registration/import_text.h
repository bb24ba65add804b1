#pragma once

#include <string>
#include <string_view>

namespace palavrine {

// Registration lists arrive as tab-separated text, usually pasted from a spreadsheet, in the user's
// ANSI code page. These functions turn such text into the temporary XML files that the ordinary
// teams and adjudicators readers take, so an import is read exactly as a round's files are.
//
// Team line:        name, speaker 1, speaker 2, institution, special needs, second language, active.
// Adjudicator line: name, institution, second institution, class, special needs; a single digit
//                   in the third field is the class, and then there is no second institution.
//
// Lines end with CR LF or LF. Lines without a name are skipped; the others are numbered from 0 in the
// order they are used, and that number becomes the record's ident or id.

struct ImportConversion {
    std::string xml;     // content of the temporary file, CR LF line ends
    int recordCount = 0; // teams or adjudicators written into it
};

ImportConversion convertTeamText(std::string_view text);
ImportConversion convertAdjudicatorText(std::string_view text);

} // namespace palavrine
