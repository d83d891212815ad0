#pragma once
// Which side of its target a pointing arrow goes: above (FromTop) or below.

namespace gameplay {

enum class ArrowPositioning { FromBottom = 0, FromTop = 1 };

}  // namespace gameplay
