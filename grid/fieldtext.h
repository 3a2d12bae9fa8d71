#pragma once

#include <QString>
#include <cstddef>

class CWordItem;
class QFontMetrics;

// An entry's field as the grid shows it: columns 1 (word) and 3 (meaning) decoded from GBK,
// 2 the transcription's codes as phonetic symbols, 4 the lesson number.
namespace FieldText {

// The whole field, as the cell editor edits it.
QString whole(const CWordItem &item, int column);
// The stored size of a text field in bytes; 0 for the lesson.
size_t byteCount(const CWordItem &item, int column);
// As much of a text field as a cell width pixels wide shows, with an ellipsis where it is
// cut; only that much of it is converted and measured.
QString start(const CWordItem &item, int column, const QFontMetrics &metrics, int width);

} // namespace FieldText
