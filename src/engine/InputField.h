#pragma once

#include <string>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/PointerClickHandler.h"
#include "engine/Selectable.h"
#include "engine/Text.h"

namespace gb {

// A one-line text entry. A tap gives it the keyboard; typed text is appended (malformed UTF-8 and control
// characters dropped, at most characterLimit code points), Backspace removes the last code point, Enter or a
// press elsewhere ends the edit. The text label shows the text, the placeholder shows while it is empty.
class InputField : public Selectable, public PointerClickHandler {
public:
    const std::string& text() const { return mText; }
    // Sanitised and cut to the limit; tells the listeners when the text changes.
    void setText(std::string_view text);
    void setTextWithoutNotify(std::string_view text);
    // Code points; 0 for no limit.
    int characterLimit() const { return mCharacterLimit; }
    void setCharacterLimit(int limit);
    Text* textComponent() const { return mTextComponent.get(); }
    // The label of the typed text, which may be blank (the placeholder shows then).
    void setTextComponent(Text* text);
    Text* placeholder() const { return mPlaceholder.get(); }
    void setPlaceholder(Text* text);
    bool isFocused() const { return mFocused; }
    // Takes or gives up the keyboard (ending the edit).
    void activate();
    void deactivate();

    Event<const std::string&>& onValueChanged() { return mOnValueChanged; }
    Event<const std::string&>& onEndEdit() { return mOnEndEdit; }

    void onPointerClick(const PointerEventData& data) override;
    void update(float dt) override;
    void onDisable() override;

private:
    void apply(std::string text, bool notify);
    void type(std::string_view utf8);
    void endEdit();
    void refreshLabels();

    std::string mText;
    int mCharacterLimit = 0;
    bool mFocused = false;
    Handle<Text> mTextComponent;
    Handle<Text> mPlaceholder;
    Event<const std::string&> mOnValueChanged;
    Event<const std::string&> mOnEndEdit;
};

}  // namespace gb
