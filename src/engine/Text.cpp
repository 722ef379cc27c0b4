/*
 * Keeps a label's text both as set and without its tags, estimates its width and hands it to the
 * front end. Parsing happens once in setText(), so measuring reads the stored plain text.
 */
#include "engine/Text.h"

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RichText.h"
#include "engine/Utf8.h"

namespace gb {
namespace {
constexpr float kNarrowWidth = 0.55f;  // of the font size
constexpr float kBoldWidening = 1.05f;
}  // namespace

void Text::setText(std::string text) {
    mText = std::move(text);
    mHasTags = RichText::mayHoldTags(mText);
    if (!mHasTags) {
        mPlainText.clear();
        return;
    }
    RichText::Parsed parsed = RichText::parse(mText);
    mPlainText = std::move(parsed.plain);
    if (parsed.fault.empty() || mMarkupLogged) return;
    mMarkupLogged = true;
    Log::warning("Text '" + gameObject().name() + "': " + parsed.fault + " in \"" + mText + "\"; shown as written");
}

float Text::preferredWidth() const {
    float width = 0;
    std::string_view rest = plainText();
    while (!rest.empty()) {
        size_t n = Utf8::sequenceLength(rest);
        // A length of 0 is taken as one byte, or the loop would never end.
        if (n == 0) n = 1;
        width += Utf8::isWide(rest.substr(0, n)) ? 1.0f : kNarrowWidth;
        rest.remove_prefix(n);
    }
    // Three narrow characters at size 32 give 3 * 0.55 * 32 = 52.8, or 55.44 in bold.
    return width * mFontSize * (mBold ? kBoldWidening : 1.0f);
}

void Text::fill(DrawCommand& c) const {
    c.kind = DrawCommand::Kind::Text;
    // The text goes out with its tags, unlike the one measured.
    c.text = mText;
    c.fontSize = mFontSize;
    c.alignment = mAlignment;
    c.wrap = mWrap;
    c.bold = mBold;
}

}  // namespace gb
