// InputField: a text the player may edit. There is no on-screen keyboard here: scripts and
// tests set the text, which is shown in the text component (the placeholder shows while it is
// empty) and reported through onValueChanged; EndEdit reports it through onEndEdit. Text longer
// than characterLimit (when > 0, counted in code points) is cut. Editing needs interactable.
#pragma once
#include <string>

#include "platform/ui/ComponentRef.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEvent.h"

namespace Corvel::Platform {

class InputField : public Selectable {
 public:
  const std::string& text() const { return text_; }
  void SetText(const std::string& text) { Set(text, true); }
  void SetTextWithoutNotify(const std::string& text) { Set(text, false); }
  // Ends an edit: runs onEndEdit with the text (when interactable).
  void EndEdit();

  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);
  Text* textComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* graphic);

  UIEvent<std::string>& onValueChanged() { return onValueChanged_; }
  UIEvent<std::string>& onEndEdit() { return onEndEdit_; }

  // Fields: Selectable's, "text", "characterLimit"; linked: "textComponent", "placeholder"
  // (object paths), "onValueChanged" and "onEndEdit" (persistent calls).
  void Deserialize(const nlohmann::ordered_json& fields) override;
  void OnTemplateLinked(const nlohmann::ordered_json& fields) override;

 private:
  void Set(const std::string& text, bool sendCallback);
  void Refresh();

  std::string text_;
  int characterLimit_ = 0;
  ComponentRef<Text> textComponent_;
  ComponentRef<Graphic> placeholder_;
  UIEvent<std::string> onValueChanged_;
  UIEvent<std::string> onEndEdit_;
};

}  // namespace Corvel::Platform
