// IDataModule: what the data component drives in every data module: a name and the five
// steps. The game's modules derive Data::DataBase; the component holds any IDataModule so a
// module registered by mistake without that base is caught where the modules are taken.
#pragma once
#include <string>

namespace Corvel {

class DataComponent;

class IDataModule {
 public:
  virtual ~IDataModule() = default;

  // The registered type name ("Corvel.Data.DataSound"); empty for a module made by hand.
  const std::string& Name() const { return m_Name; }

  virtual void Init() = 0;
  virtual void Preload() = 0;
  virtual void Load() = 0;
  virtual void Unload() = 0;
  virtual void Shutdown() = 0;

 private:
  friend class DataComponent;
  std::string m_Name;
};

}  // namespace Corvel
