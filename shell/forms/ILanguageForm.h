// ILanguageForm: a standing form that re-writes its own texts when the language changes; the
// settings form calls SetLanguage on the open main form and battle-prepare page after a switch.
#pragma once

namespace Corvel {

class ILanguageForm {
 public:
  virtual ~ILanguageForm() = default;
  virtual void SetLanguage() = 0;
};

}  // namespace Corvel
