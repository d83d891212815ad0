#pragma once
// The engine's URL escaping of a text, byte by byte (UTF-8 stays as its
// bytes): A-Z, a-z, 0-9, '-', '_' and '.' are kept, a space becomes '+', and
// every other byte becomes '%' and two upper-case hexadecimal digits. So a
// '+' of the text arrives as "%2B" and is never read back as a space.

#include <string>
#include <string_view>

namespace engine {

std::string EscapeURL(std::string_view text);

}  // namespace engine
