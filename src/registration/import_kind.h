#pragma once

namespace palavrine {

// What an import of registration text replaces: the teams or the adjudicators of the current round.
enum class ImportKind { Teams, Adjudicators };

// The import menu both editors offer.
inline constexpr const char* kImportDataCaption = "Import data";
inline constexpr const char* kImportFromClipboardCaption = "Import from clipboard";
inline constexpr const char* kImportFromTextFileCaption = "Import from text file";
// Web tab systems exchange tournaments as XML archives.
inline constexpr const char* kImportFromArchiveCaption = "Import from tournament archive...";
inline constexpr const char* kImportOnlyBeforeFirstDebate = "(only possible before 1st debate)";

} // namespace palavrine
