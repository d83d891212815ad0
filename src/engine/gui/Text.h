#pragma once
// A run of UTF-8 text laid out in its RectTransform. The font is `font`,
// or the entry of `fontByLanguage` for the current language when there is
// one (Text::SetLanguage, set by the localisation service).
//
// Layout (through TextMeasurer::Current()): "\n" always breaks; with
// HorizontalWrap::Wrap a line also breaks before a word that would cross the
// rectangle's width (spaces at the break are dropped; a single word wider
// than the line is cut between code points). With VerticalOverflow::Truncate
// only the lines that fit the rectangle's height entirely are kept. Lines sit
// in the rectangle by `alignment`; lines are lineHeight × lineSpacing apart.
//
// Inline sprites: with `spriteTags` on (and rich text), <sprite name="coin">
// shows that sprite where the tag stands, a square one font size across,
// centred on the line; layout counts it as that wide. The sprite is drawn
// as an image command after the text's own command, and the text's lines
// are split around it, so a driver never meets the tag. Off by default:
// only the texts that need mark-up (price labels) turn it on.
//
// Links: a span written <link="id">words</link> shows as its words alone and
// is remembered with its id; LinkAt finds the link under a screen point on
// the text as last drawn. Tags that do not close, or an id without quotes,
// show as written.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gui/Graphic.h"
#include "engine/gui/TextAnchor.h"

namespace engine {

enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextLink {
    std::string id;
    int start = 0;  // byte range in the shown text
    int end = 0;
};

struct TextLine {
    int start = 0;   // byte offset of the line's first character
    int length = 0;  // bytes, trailing spaces excluded
    float width = 0.f;
};

class Text : public Graphic {
    VIALMIX_TYPE(Text, Graphic)
public:
    std::string text;
    std::string font = "default";
    std::unordered_map<std::string, std::string> fontByLanguage;
    float fontSize = 14.f;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1.f;
    // Off for texts the player typed: tags then show as written.
    bool richText = true;
    // Inline sprite tags (see above); needs richText too.
    bool spriteTags = false;

    // In the shown text an inline sprite stands as this one byte.
    static constexpr char kSpriteMark = '\x1A';

    Text() { raycastTarget = false; }

    // The language whose fonts texts use; "" by default.
    static void SetLanguage(std::string language);
    static const std::string& Language();
    const std::string& ResolvedFont() const;

    // The text as drawn: link tags taken out.
    const std::string& ShownText();
    // The links of the text, in order.
    const std::vector<TextLink>& Links();
    // The inline sprites' names, in the order of their marks in ShownText().
    const std::vector<std::string>& Sprites();
    // The id of the link under `screenPoint` (pixels, origin bottom-left) on
    // the text as last drawn; "" when no link is there.
    std::string LinkAt(Vec2 screenPoint) const;

    // Lays the text out for the element's current rectangle.
    const std::vector<TextLine>& Layout();
    // Byte offsets of each laid-out line (after Layout or a draw).
    std::vector<int> LineStarts();
    // Width of the widest unwrapped line and height of all unwrapped lines.
    float PreferredWidth() const;
    float PreferredHeight() const;

    void Populate(DrawList& list, const CanvasWalkState& state) override;

private:
    void LayoutFor(float width, float height);
    void ParseLinks();
    void ParseSprites();
    // Width of a run of the shown text, inline sprites counted.
    float RunWidth(std::string_view run) const;
    std::vector<TextLine> lines_;
    struct DrawnLine {
        Vec2 origin;  // screen pixels, bottom-left of the line's box
        float scaleX = 1.f;
        float height = 0.f;
        int start = 0;
        int length = 0;
    };
    struct Links {
        std::string parsedFrom;
        bool parsedRich = true;
        bool parsedSprites = false;
        bool parsed = false;
        std::string withSprites;  // the text with its sprite tags made marks
        std::vector<std::string> sprites;
        // Each drawn sprite's local bottom-left and its index in `sprites`.
        std::vector<std::pair<Vec2, std::size_t>> spriteAt;
        std::string shown;
        std::vector<TextLink> spans;
        std::vector<DrawnLine> drawn;
    } links_;
};

}  // namespace engine
