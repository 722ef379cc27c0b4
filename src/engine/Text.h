#pragma once

#include <string>

#include "engine/Graphic.h"

namespace gb {

// A label in the object's rectangle. The front end lays out the glyphs; preferredWidth is an estimate. The
// text may hold colour tags (RichText): they colour parts of it, and markup not understood is shown as written
// (logged once per label).
class Text : public Graphic {
public:
    // The text as set, tags included.
    const std::string& text() const { return mText; }
    void setText(std::string text);
    // The text as shown: without the colour tags understood.
    const std::string& plainText() const { return mHasTags ? mPlainText : mText; }
    float fontSize() const { return mFontSize; }
    void setFontSize(float size) { mFontSize = size; }
    TextAlignment alignment() const { return mAlignment; }
    void setAlignment(TextAlignment alignment) { mAlignment = alignment; }
    bool wrap() const { return mWrap; }
    void setWrap(bool wrap) { mWrap = wrap; }
    bool bold() const { return mBold; }
    void setBold(bool bold) { mBold = bold; }
    // Whether showing no text is one of the label's states (a tip line without a tip, an input field's text
    // before typing), rather than a label that failed to get its text.
    bool blankAllowed() const { return mBlankAllowed; }
    void setBlankAllowed(bool allowed) { mBlankAllowed = allowed; }

    // The estimated width of the shown text on one line, in canvas units: full-width characters take the font
    // size, others a little over half of it.
    float preferredWidth() const;

protected:
    void fill(DrawCommand& command) const override;

private:
    std::string mText;
    std::string mPlainText;  // set while mHasTags
    bool mHasTags = false;
    bool mMarkupLogged = false;
    float mFontSize = 32;
    TextAlignment mAlignment = TextAlignment::MiddleCenter;
    bool mWrap = true;
    bool mBold = false;
    bool mBlankAllowed = false;
};

}  // namespace gb
