#pragma once

#include <QtGlobal>

// Who makes the program, as the Help menu and the printed footer name them.
namespace Maker {
inline constexpr char kHomepage[] = "https://lexicarium.example.org/";
inline constexpr char kEmail[] = "lexicarium@example.org";
inline constexpr char kCopyright[] = QT_TRANSLATE_NOOP("Maker", "(C) 2026 Lexicarium 开发组");   // printed as it stands
} // namespace Maker
