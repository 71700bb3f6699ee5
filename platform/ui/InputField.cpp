/*
 * Holds an editable string and keeps two linked components in step with it. Changes made in code
 * go through Set, which cuts the text, stores it, refreshes the display and then, if asked,
 * notifies listeners. Template loading instead writes text_ directly in Deserialize, and the
 * display catches up in OnTemplateLinked once the components are known.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/ui/TemplateReference.h"

namespace Corvel::Platform {

CORVEL_REGISTER_COMPONENT(InputField)

namespace {
// The first `limit` code points of a UTF-8 text.
std::string CutToCodePoints(const std::string& text, int limit) {
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a code point, so only the others are counted and a
    // character is never split. With limit 2, "aéb" (bytes 61 C3 A9 62) stops at the "b" and
    // returns the first three bytes, "aé".
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (seen == limit) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}
}  // namespace

void InputField::Set(const std::string& text, bool sendCallback) {
  // The comparison uses the cut text, so adding characters to a field already at its limit changes
  // nothing and raises no event. A limit of 0 or less means no limit.
  const std::string next = characterLimit_ > 0 ? CutToCodePoints(text, characterLimit_) : text;
  if (next == text_) return;
  text_ = next;
  Refresh();
  if (sendCallback) onValueChanged_.Invoke(text_);
}

void InputField::EndEdit() {
  if (IsActiveAndEnabled() && IsInteractable()) onEndEdit_.Invoke(text_);
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit;
  // Applies the new limit to the present text; listeners hear of it only if the text became
  // shorter.
  Set(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  Refresh();
}

void InputField::Refresh() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
  if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::Deserialize(const nlohmann::ordered_json& fields) {
  Selectable::Deserialize(fields);
  // The limit is read before the text, because the text is cut by it.
  characterLimit_ = ReadInt(fields, "characterLimit", characterLimit_);
  text_ = characterLimit_ > 0 ? CutToCodePoints(ReadString(fields, "text", text_), characterLimit_)
                              : ReadString(fields, "text", text_);
}

void InputField::OnTemplateLinked(const nlohmann::ordered_json& fields) {
  Selectable::OnTemplateLinked(fields);
  if (Text* text = TemplateReference::ReadComponent<Text>(*this, fields, "textComponent")) textComponent_ = text;
  if (Graphic* hint = TemplateReference::ReadComponent<Graphic>(*this, fields, "placeholder")) placeholder_ = hint;
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onValueChanged"))
    onValueChanged_.AddPersistentListener(std::move(call));
  for (auto& call : TemplateReference::ReadPersistentCalls(*this, fields, "onEndEdit"))
    onEndEdit_.AddPersistentListener(std::move(call));
  Refresh();
}

}  // namespace Corvel::Platform
