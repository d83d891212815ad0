/*
 * Turns marked-up text into draw commands and remembers enough of the result to find links under a
 * point. ParseLinks reduces the source to the shown text and caches it, LayoutFor breaks that into
 * lines_, and Populate emits the lines, then the sprites. Offsets in spans, lines and drawn pieces
 * are all bytes of the shown text, so they hold only for the parse they came from. LinkAt reads
 * what the latest Populate recorded and does no parsing or layout itself.
 */
#include "engine/gui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/TextMeasurer.h"

namespace engine {

VIALMIX_REGISTER_TYPE(Text);

namespace {
// One string shared by all texts. As a function-local static it is built on first use, so it does
// not depend on the order in which other statics are initialised.
std::string& LanguageSlot() {
    static std::string language;
    return language;
}

// Byte length of the code point starting at text[i].
std::size_t CodePointLength(std::string_view text, std::size_t i) {
    // Starts at one so a caller's loop advances even on a stray continuation byte. Bytes of the
    // form 10xxxxxx are then added: the two bytes C3 A9 give 2.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}
}  // namespace

// Copies the text into withSprites with one mark byte for each tag and puts the tag's name in
// sprites, so the nth mark belongs to the nth name. A coin tag between "a" and "b" leaves three
// bytes and the single name "coin".
void Text::ParseSprites() {
    constexpr std::string_view open = "<sprite name=\"", close = "\">";
    links_.sprites.clear();
    links_.withSprites.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t at = text.find(open, i);
        if (at == std::string::npos) break;
        const std::size_t end = text.find(close, at + open.size());
        // An unclosed tag ends the scan; the append after the loop copies it and the rest as
        // written.
        if (end == std::string::npos) break;
        const std::string_view name = std::string_view(text).substr(at + open.size(), end - at - open.size());
        // A name holding a quote or a tag start is no sprite tag: shown as written.
        if (name.empty() || name.find_first_of("\"<>") != std::string_view::npos) {
            // Copies only the opening and resumes right behind it, so a proper tag starting inside
            // the rejected name is still found.
            links_.withSprites.append(text, i, at + open.size() - i);
            i = at + open.size();
            continue;
        }
        links_.withSprites.append(text, i, at - i);
        links_.withSprites.push_back(kSpriteMark);
        links_.sprites.emplace_back(name);
        i = end + close.size();
    }
    links_.withSprites.append(text, std::min(i, text.size()), std::string::npos);
}

// Reparses only when the text or one of the two flags differs from the last parse. The inputs are
// public fields that can change without a call, hence the comparison with a stored copy instead of
// a dirty flag.
void Text::ParseLinks() {
    if (links_.parsed && links_.parsedFrom == text && links_.parsedRich == richText &&
        links_.parsedSprites == spriteTags)
        return;
    links_.parsed = true;
    links_.parsedRich = richText;
    links_.parsedSprites = spriteTags;
    links_.parsedFrom = text;
    links_.spans.clear();
    links_.shown.clear();
    // Cleared here as well because ParseSprites may not run, and a leftover name would switch
    // RunWidth and Populate to their sprite paths.
    links_.sprites.clear();
    const bool sprites = richText && spriteTags && text.find("<sprite name=\"") != std::string::npos;
    if (sprites) ParseSprites();
    // Links are searched after sprites became marks, so link offsets count a sprite as one byte
    // and a link may contain sprites.
    const std::string& source = sprites ? links_.withSprites : text;
    if (!richText || source.find("<link=\"") == std::string::npos) {
        links_.shown = source;
        return;
    }
    constexpr std::string_view open = "<link=\"", close = "</link>";
    std::size_t i = 0;
    while (i < source.size()) {
        const std::size_t at = source.find(open, i);
        if (at == std::string::npos) break;
        const std::size_t idEnd = source.find("\">", at + open.size());
        // A missing id end is passed on as npos; adding 2 to it would wrap round and search from
        // near the start.
        const std::size_t end = idEnd == std::string::npos ? idEnd : source.find(close, idEnd + 2);
        if (end == std::string::npos) break;
        links_.shown.append(source, i, at - i);
        TextLink link;
        link.id = source.substr(at + open.size(), idEnd - at - open.size());
        // Taken before and after the words are appended, start and end form a half-open range in
        // shown: "Go " followed by a link on "here" gives 3 and 7.
        link.start = static_cast<int>(links_.shown.size());
        links_.shown.append(source, idEnd + 2, end - idEnd - 2);
        link.end = static_cast<int>(links_.shown.size());
        links_.spans.push_back(std::move(link));
        i = end + close.size();
    }
    links_.shown.append(source, std::min(i, source.size()), std::string::npos);
}

const std::string& Text::ShownText() {
    ParseLinks();
    return links_.shown;
}

const std::vector<TextLink>& Text::Links() {
    ParseLinks();
    return links_.spans;
}

const std::vector<std::string>& Text::Sprites() {
    ParseLinks();
    return links_.sprites;
}

// Adds the measured pieces between marks and one fontSize for each mark. At size 20, "5", a mark
// and "g" come to the width of "5", plus 20, plus the width of "g". The marks themselves never
// reach the measurer.
float Text::RunWidth(std::string_view run) const {
    const TextMeasurer& m = TextMeasurer::Current();
    const std::string& f = ResolvedFont();
    if (links_.sprites.empty()) return m.Width(f, fontSize, fontStyle, run);
    float width = 0.f;
    std::size_t from = 0;
    while (true) {
        const std::size_t mark = run.find(kSpriteMark, from);
        const std::size_t end = mark == std::string_view::npos ? run.size() : mark;
        if (end > from) width += m.Width(f, fontSize, fontStyle, run.substr(from, end - from));
        if (mark == std::string_view::npos) break;
        width += fontSize;
        from = mark + 1;
    }
    return width;
}

// Works in screen pixels on the recorded pieces: picks one whose box holds the point, measures
// growing prefixes until one reaches p.x, then looks for the link that covers that byte.
std::string Text::LinkAt(Vec2 p) const {
    // Only a text on screen has links under a point (its last drawing may be stale).
    if (links_.spans.empty() || !IsActiveAndEnabled()) return {};
    const TextMeasurer& m = TextMeasurer::Current();
    const std::string_view shown = links_.shown;
    for (const DrawnLine& line : links_.drawn) {
        if (p.y < line.origin.y || p.y > line.origin.y + line.height || p.x < line.origin.x) continue;
        // The code point whose advance covers the point's distance along the line.
        std::size_t at = static_cast<std::size_t>(line.start);
        const std::size_t end = at + static_cast<std::size_t>(line.length);
        int hit = -1;
        while (at < end) {
            const std::size_t next = at + CodePointLength(shown, at);
            // The measurer uses the unscaled font size, so scaleX brings the prefix to screen
            // units: origin 100, scale 2 and a prefix of 10 put the right edge at 120.
            const float right = line.origin.x + line.scaleX * m.Width(ResolvedFont(), fontSize, fontStyle,
                                                                     shown.substr(line.start, next - line.start));
            if (p.x <= right) {
                hit = static_cast<int>(at);
                break;
            }
            at = next;
        }
        // The point lies beyond this piece. A line split by sprites has further pieces at the same
        // height, so the search goes on.
        if (hit < 0) continue;
        for (const TextLink& link : links_.spans)
            if (hit >= link.start && hit < link.end) return link.id;
        return {};
    }
    return {};
}

void Text::SetLanguage(std::string language) { LanguageSlot() = std::move(language); }
const std::string& Text::Language() { return LanguageSlot(); }

// The language is looked up on each call, so a switch takes effect at the next layout or draw
// without telling each text.
const std::string& Text::ResolvedFont() const {
    auto it = fontByLanguage.find(Language());
    return it == fontByLanguage.end() ? font : it->second;
}

// Fills lines_ paragraph by paragraph, putting as many words on a line as fit. Widths are measured
// over the whole run from the line's start, so spaces between words count once the next word has
// joined.
void Text::LayoutFor(float maxWidth, float maxHeight) {
    lines_.clear();
    const TextMeasurer& m = TextMeasurer::Current();
    const std::string& f = ResolvedFont();
    const std::string_view all = ShownText();
    const bool wrap = horizontalOverflow == HorizontalWrap::Wrap;
    auto width = [&](std::size_t a, std::size_t b) { return RunWidth(all.substr(a, b - a)); };

    std::size_t paraStart = 0;
    // The <= lets a text ending in a newline, or an empty one, still produce its last empty line;
    // the break at the bottom ends the loop.
    while (paraStart <= all.size()) {
        std::size_t paraEnd = all.find('\n', paraStart);
        if (paraEnd == std::string_view::npos) paraEnd = all.size();
        if (!wrap) {
            lines_.push_back({static_cast<int>(paraStart), static_cast<int>(paraEnd - paraStart), width(paraStart, paraEnd)});
        } else {
            bool open = false;
            TextLine line{static_cast<int>(paraStart), 0, 0.f};
            std::size_t i = paraStart;
            while (i < paraEnd) {
                // Spaces only move i. They enter a line when a later word fits on it, which keeps
                // trailing ones out of length and width.
                if (all[i] == ' ') { ++i; continue; }
                std::size_t wordEnd = i;
                while (wordEnd < paraEnd && all[wordEnd] != ' ') ++wordEnd;
                if (open && width(line.start, wordEnd) <= maxWidth) {
                    line.width = width(line.start, wordEnd);
                    line.length = static_cast<int>(wordEnd - line.start);
                    i = wordEnd;
                    continue;
                }
                if (open) lines_.push_back(line);
                // Start a line at this word, cutting it if it alone is too wide.
                line = {static_cast<int>(i), 0, 0.f};
                open = true;
                std::size_t j = i;
                while (j < wordEnd) {
                    const std::size_t next = j + CodePointLength(all, j);
                    const float w = width(line.start, next);
                    // Each line takes at least one code point however narrow the rectangle is;
                    // without the second test the loop would never advance. With 10 units per
                    // letter and a width of 25, "abcde" becomes "ab", "cd" and "e".
                    if (w > maxWidth && j > static_cast<std::size_t>(line.start)) {
                        lines_.push_back(line);
                        line = {static_cast<int>(j), 0, 0.f};
                        continue;
                    }
                    line.length = static_cast<int>(next - line.start);
                    line.width = w;
                    j = next;
                }
                i = wordEnd;
            }
            // A paragraph that is empty or holds only spaces still takes up one line.
            if (!open) line = {static_cast<int>(paraStart), 0, 0.f};
            lines_.push_back(line);
        }
        if (paraEnd == all.size()) break;
        paraStart = paraEnd + 1;
    }
    if (verticalOverflow == VerticalOverflow::Truncate) {
        const float step = m.LineHeight(f, fontSize) * lineSpacing;
        // Counts whole lines from the top, with a small tolerance for rounding. A step of 20 in a
        // height of 50 keeps two lines; a height below one step keeps none.
        std::size_t fit = 0;
        while (fit < lines_.size() && static_cast<float>(fit + 1) * step <= maxHeight + 1e-3f) ++fit;
        lines_.resize(fit);
    }
}

const std::vector<TextLine>& Text::Layout() {
    const RectTransform* rt = GetRectTransform();
    const Rect r = rt ? rt->GetRect() : Rect{};
    LayoutFor(r.width, r.height);
    return lines_;
}

std::vector<int> Text::LineStarts() {
    Layout();
    std::vector<int> out;
    for (const TextLine& l : lines_) out.push_back(l.start);
    return out;
}

// Being const, this cannot parse. It reads the shown text if the cache was made from the present
// text and the raw text otherwise, so call ShownText() first when tags should not be measured.
float Text::PreferredWidth() const {
    float best = 0.f;
    std::size_t start = 0;
    const std::string_view all = links_.parsed && links_.parsedFrom == text ? links_.shown : text;
    while (true) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        const float w = RunWidth(all.substr(start, end - start));
        if (w > best) best = w;
        if (end == all.size()) break;
        start = end + 1;
    }
    return best;
}

float Text::PreferredHeight() const {
    std::size_t lines = 1;
    for (char c : links_.parsed && links_.parsedFrom == text ? links_.shown : text)
        if (c == '\n') ++lines;
    return static_cast<float>(lines) * TextMeasurer::Current().LineHeight(ResolvedFont(), fontSize) * lineSpacing;
}

void Text::Populate(DrawList& list, const CanvasWalkState& state) {
    // Emptied before the visibility test, so a text that is skipped leaves no old lines for LinkAt
    // to hit.
    links_.drawn.clear();
    if (!Visible(state) || text.empty()) return;
    LayoutFor(state.rect.width, state.rect.height);
    DrawCommand& c = Begin(list, DrawKind::Text, state);
    c.text.assign(links_.shown);
    c.font.assign(ResolvedFont());
    // Drawn at the canvas's scale, as the line positions and widths are.
    c.fontSize = fontSize * std::sqrt(std::abs(state.world.Determinant()));
    c.fontStyle = fontStyle;
    const float step = TextMeasurer::Current().LineHeight(c.font, fontSize) * lineSpacing;
    const Rect& r = state.rect;
    const float block = step * static_cast<float>(lines_.size());
    // Space left over is split by the alignment's fraction. With y 0, height 100, two steps of 20
    // and a fraction of 0.5, top is 100 - 60 × 0.5 = 70, and the lines' bottoms lie at 50 and 30.
    const float top = r.y + r.height - (r.height - block) * VerticalFractionFromTop(alignment);
    const float hx = HorizontalFraction(alignment);
    links_.spriteAt.clear();
    const std::string_view shown = links_.shown;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const TextLine& l = lines_[i];
        const Vec2 local{r.x + (r.width - l.width) * hx, top - step * static_cast<float>(i + 1)};
        if (links_.sprites.empty()) {
            c.lines.push_back({l.start, l.length, state.world.Apply(local), l.width * std::abs(state.world.a)});
            continue;
        }
        // The line in pieces between its sprites; each sprite sits centred on the line.
        const std::size_t end = static_cast<std::size_t>(l.start + l.length);
        std::size_t from = static_cast<std::size_t>(l.start);
        while (from <= end) {
            std::size_t mark = shown.find(kSpriteMark, from);
            // A mark at or past the end belongs to a later line, so this piece stops at the line's
            // end.
            if (mark == std::string_view::npos || mark >= end) mark = end;
            // Measured from the line's start, so sprites already passed push the piece to the
            // right.
            const float x = RunWidth(shown.substr(static_cast<std::size_t>(l.start), from - static_cast<std::size_t>(l.start)));
            if (mark > from)
                c.lines.push_back({static_cast<int>(from), static_cast<int>(mark - from),
                                   state.world.Apply({local.x + x, local.y}),
                                   RunWidth(shown.substr(from, mark - from)) * std::abs(state.world.a)});
            if (mark == end) break;
            const float sx = RunWidth(shown.substr(static_cast<std::size_t>(l.start), mark - static_cast<std::size_t>(l.start)));
            // Counts the marks before this one in the whole text, not just the line, since sprites
            // lists names for the whole text.
            const auto index = static_cast<std::size_t>(std::count(shown.begin(), shown.begin() + static_cast<long>(mark), kSpriteMark));
            links_.spriteAt.push_back({{local.x + sx, local.y + (step - fontSize) * 0.5f}, index});
            from = mark + 1;
        }
    }
    links_.drawn.clear();
    if (!links_.spans.empty()) {
        const float scaleY = std::sqrt(std::abs(state.world.Determinant()));
        for (const DrawTextLine& line : c.lines)
            links_.drawn.push_back({line.origin, std::abs(state.world.a), step * scaleY, line.start, line.length});
    }
    // The sprites after the text's own command (which `c` no longer refers to
    // once the list grows), in the order of their marks.
    for (const auto& [at, n] : links_.spriteAt) {
        // A mark byte written in the text itself can make the marks outnumber the names.
        if (n >= links_.sprites.size()) continue;
        DrawCommand& s = Begin(list, DrawKind::Image, state);
        s.texture.assign(links_.sprites[n]);
        // White keeps the sprite's own colours; only the text's opacity and the canvas state's are
        // applied.
        s.color = {1.f, 1.f, 1.f, color.a * state.alpha};
        s.quad[0] = state.world.Apply(at);
        s.quad[1] = state.world.Apply({at.x + fontSize, at.y});
        s.quad[2] = state.world.Apply({at.x + fontSize, at.y + fontSize});
        s.quad[3] = state.world.Apply({at.x, at.y + fontSize});
    }
}

}  // namespace engine
