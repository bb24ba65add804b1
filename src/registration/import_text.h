#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace palavrine {

// Registration lists arrive as tab-separated text, usually pasted from a spreadsheet. These functions
// turn such text into the temporary XML files that the ordinary teams and adjudicators readers take, so
// an import is read exactly as a round's files are.
//
// Team line:        name, speaker 1, speaker 2, institution, special needs, second language, active.
// Adjudicator line: name, institution, second institution, class, special needs; a single digit
//                   in the third field is the class, and then there is no second institution.
//
// Lines end with CR LF or LF. Lines without a name are skipped; the others are numbered from 0 in the
// order they are used, and that number becomes the record's ident or id.

// A text file holds the ANSI code page; the clipboard hands over Unicode, which is taken as UTF-8 so
// that no letter outside the code page is lost on the way.
enum class ImportEncoding { Ansi, Utf8 };

struct ImportConversion {
    std::string xml;              // content of the temporary file, CR LF line ends
    int recordCount = 0;          // teams or adjudicators written into it
    std::vector<int> lineNumbers; // the 1-based text line of each record
    // Every field the records cannot hold whole and every class that could not be read, as
    // "Line 3: ...". The import goes on with what the records keep.
    std::vector<std::string> warnings;
    // "Line 12: the team 'X' appears twice in the list.": such a list must not be imported, because a
    // name is how results and conflicts find their team. Empty when every name is unique.
    std::string duplicate;
};

ImportConversion convertTeamText(std::string_view text, ImportEncoding encoding = ImportEncoding::Ansi);
ImportConversion convertAdjudicatorText(std::string_view text,
                                        ImportEncoding encoding = ImportEncoding::Ansi);

} // namespace palavrine
