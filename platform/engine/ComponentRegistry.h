// ComponentRegistry: component types by name, so templates and scenes can name them, and
// named methods, so a template's button can bind "UIAgreementForm.OnYesButtonClick".
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace Corvel::Platform {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;
  using Method = std::function<void(Component&)>;

  static ComponentRegistry& Instance();

  template <typename T>
  void Register(const std::string& typeName) {
    factories_[typeName] = [] { return std::make_unique<T>(); };
    typeNames_[typeid(T).name()] = typeName;
  }
  template <typename T>
  void RegisterMethod(const std::string& typeName, const std::string& method, void (T::*fn)()) {
    methods_[typeName + "." + method] = [fn](Component& c) {
      if (auto* t = dynamic_cast<T*>(&c)) (t->*fn)();
    };
  }

  std::unique_ptr<Component> Create(const std::string& typeName) const;
  bool Has(const std::string& typeName) const { return factories_.count(typeName) > 0; }
  // Name a type was registered under, from its run-time type; empty when unregistered.
  std::string NameOf(const Component& component) const;
  // "Type.Method"; null when unknown.
  const Method* FindMethod(const std::string& qualifiedName) const;

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, std::string> typeNames_;
  std::map<std::string, Method> methods_;
};

#define CORVEL_REGISTRY_CONCAT_(a, b) a##b
#define CORVEL_REGISTRY_CONCAT(a, b) CORVEL_REGISTRY_CONCAT_(a, b)

// Registers T under a name at static-initialisation time:  CORVEL_REGISTER_COMPONENT(Image)
// A qualified type needs an explicit name:  CORVEL_REGISTER_COMPONENT_AS(ui::Image, "Image")
#define CORVEL_REGISTER_COMPONENT_AS(Type, Name)                                         \
  namespace {                                                                            \
  const bool CORVEL_REGISTRY_CONCAT(corvelRegisteredComponent_, __COUNTER__) = [] {      \
    ::Corvel::Platform::ComponentRegistry::Instance().Register<Type>(Name);              \
    return true;                                                                         \
  }();                                                                                   \
  }
#define CORVEL_REGISTER_COMPONENT(Type) CORVEL_REGISTER_COMPONENT_AS(Type, #Type)

// Registers a no-argument method as "Type.Method":  CORVEL_REGISTER_METHOD(UIAgreementForm, OnYesButtonClick)
#define CORVEL_REGISTER_METHOD(Type, Method)                                             \
  namespace {                                                                            \
  const bool CORVEL_REGISTRY_CONCAT(corvelRegisteredMethod_, __COUNTER__) = [] {         \
    ::Corvel::Platform::ComponentRegistry::Instance().RegisterMethod<Type>(#Type, #Method, &Type::Method); \
    return true;                                                                         \
  }();                                                                                   \
  }

}  // namespace Corvel::Platform
