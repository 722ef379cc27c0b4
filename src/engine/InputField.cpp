/*
 * Edits a line of text from the frame's typing while the field has the keyboard. Text changes go
 * through apply, which cuts, stores, refreshes the labels and then notifies. Focus is held both in
 * the input's selection and in mFocused; update compares the two, so a selection lost elsewhere
 * ends the edit at the next update.
 */
#include "engine/InputField.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace gb {
namespace {
std::string printable(std::string_view utf8) {
    std::string clean = Utf8::sanitized(utf8);
    if (clean.size() != utf8.size()) Log::warning("InputField: dropped malformed UTF-8 from typed text");
    // Control bytes never occur inside a multi-byte UTF-8 sequence, so removing single bytes
    // cannot split a character. Without the unsigned cast, bytes from 0x80 up could compare as
    // negative and be dropped.
    std::erase_if(clean, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
    return clean;
}
}  // namespace

void InputField::setText(std::string_view text) {
    apply(printable(text), true);
}

void InputField::setTextWithoutNotify(std::string_view text) {
    apply(printable(text), false);
}

void InputField::setCharacterLimit(int limit) {
    mCharacterLimit = std::max(0, limit);
    // Applies the new limit to the present text, notifying the listeners if that shortens it.
    apply(mText, true);
}

void InputField::setTextComponent(Text* text) {
    mTextComponent = text;
    if (text) text->setBlankAllowed(true);
    refreshLabels();
}

void InputField::setPlaceholder(Text* text) {
    mPlaceholder = text;
    refreshLabels();
}

void InputField::activate() {
    if (!interactable()) return;
    Engine::current().input().select(this);
    mFocused = true;
}

void InputField::deactivate() {
    Input& input = Engine::current().input();
    // The keyboard is released before endEdit, so a listener that activates the field again is not
    // undone here.
    if (input.selected() == this) input.select(nullptr);
    endEdit();
}

void InputField::onPointerClick(const PointerEventData& /*data*/) {
    activate();
}

void InputField::update(float /*dt*/) {
    if (!mFocused) return;
    Input& input = Engine::current().input();
    if (input.selected() != this) {
        endEdit();
        return;
    }
    for (const Input::Typed& t : input.typed()) {
        if (!t.key) {
            type(t.text);
        } else if (*t.key == Key::Backspace) {
            std::string shorter = mText;
            if (Utf8::popBack(shorter)) apply(std::move(shorter), true);
        } else if (*t.key == Key::Enter) {
            deactivate();
            // Typing that follows Enter in the same frame is not added to this field.
            return;
        }
    }
}

void InputField::onDisable() {
    Selectable::onDisable();
    Input& input = Engine::current().input();
    if (input.selected() == this) input.select(nullptr);
    // Clearing the flag directly, not through endEdit, means that disabling the field raises no
    // onEndEdit.
    mFocused = false;
}

void InputField::apply(std::string text, bool notify) {
    if (mCharacterLimit > 0) text = std::string(Utf8::prefix(text, static_cast<size_t>(mCharacterLimit)));
    // Compared before mText is overwritten. With a limit of 3, typing "d" after "abc" is cut back
    // to "abc", so nobody is notified.
    bool changed = text != mText;
    mText = std::move(text);
    refreshLabels();
    if (changed && notify) mOnValueChanged.invoke(*this, "onValueChanged", mText);
}

void InputField::type(std::string_view utf8) {
    apply(mText + printable(utf8), true);
}

void InputField::endEdit() {
    if (!mFocused) return;
    // Cleared before the listeners run, so one that calls deactivate does not raise the event a
    // second time.
    mFocused = false;
    mOnEndEdit.invoke(*this, "onEndEdit", mText);
}

void InputField::refreshLabels() {
    if (Text* t = mTextComponent.get()) t->setText(mText);
    if (Text* p = mPlaceholder.get()) p->setEnabled(mText.empty());
}

}  // namespace gb
