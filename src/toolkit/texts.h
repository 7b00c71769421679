#pragma once

#include <QString>

// The toolkit's own visible texts (button captions, box titles, empty captions, warnings),
// looked up by id. Built-in texts are Portuguese source texts, given in the active language
// (Qt's translators) each time they are looked up; a translation file can override any of them
// (see translation.h). Screen texts do not live here: screens write their own literals.
namespace toolkit {

// Text ids used by the toolkit itself. Ids are plain strings so a translation file can name them.
namespace text_id {
inline constexpr const char *ButtonOk = "Message.Ok";
inline constexpr const char *ButtonYes = "Message.Yes";
inline constexpr const char *ButtonNo = "Message.No";
inline constexpr const char *CaptionWarning = "Message.Caption.Warning";
inline constexpr const char *CaptionConfirmation = "Message.Caption.Confirmation";
inline constexpr const char *CaptionError = "Message.Caption.Error";
inline constexpr const char *CaptionInformation = "Message.Caption.Information";
inline constexpr const char *AllFeminine = "CodeField.AllFeminine";   // "<Todas>"
inline constexpr const char *AllMasculine = "CodeField.AllMasculine"; // "<Todos>"
inline constexpr const char *InvalidDate = "DateEdit.InvalidDate";    // %1 = the typed text
inline constexpr const char *UnknownError = "Error.Unknown";
inline constexpr const char *GridGroupedBy = "Grid.GroupedBy"; // %1 = the grouping captions
inline constexpr const char *GridSortAscending = "Grid.SortAscending";
inline constexpr const char *GridSortDescending = "Grid.SortDescending";
inline constexpr const char *GridClearSort = "Grid.ClearSort";
inline constexpr const char *GridGroupByColumn = "Grid.GroupByColumn";
inline constexpr const char *GridClearGrouping = "Grid.ClearGrouping";
inline constexpr const char *GridExpandAll = "Grid.ExpandAll";
inline constexpr const char *GridCollapseAll = "Grid.CollapseAll";
inline constexpr const char *GridFilterRow = "Grid.FilterRow";
inline constexpr const char *GridClearFilters = "Grid.ClearFilters";
inline constexpr const char *GridFitColumns = "Grid.FitColumns";
inline constexpr const char *GridColumns = "Grid.Columns";
} // namespace text_id

// The current text of an id: the override when one is set, else the built-in text,
// else the id itself (so a missing entry shows up on screen instead of vanishing).
QString toolkitText(const char *id);
QString toolkitText(const QString &id);

// The built-in text of an id in the active language (empty when the id is unknown).
QString builtInText(const QString &id);

// Replaces the text of one id until resetToolkitTexts().
void overrideToolkitText(const QString &id, const QString &text);
void resetToolkitTexts();

} // namespace toolkit
