// Asset: a loaded package file. It keeps the raw bytes; consumers decode what they need
// (text, object template, atlas, font, sound), and decoded forms are cached on the asset.
// Assets are held by shared pointer, so a consumer that keeps looking into the bytes (a data
// table's rows) can keep the asset alive instead of copying them.
#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvel::Platform {
class ObjectTemplate;
}

namespace Corvel::Platform::Framework {

class Asset : public std::enable_shared_from_this<Asset> {
 public:
  Asset(std::string name, std::string path, std::vector<std::uint8_t> bytes)
      : name_(std::move(name)), path_(std::move(path)), bytes_(std::move(bytes)) {}

  // Asset name as the game asks for it ("Assets/GameMain/Configs/DefaultConfig.txt").
  const std::string& name() const { return name_; }
  // File it was read from.
  const std::string& path() const { return path_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

  // The asset parsed as an object template; null (and logged) when it is not one.
  std::shared_ptr<ObjectTemplate> AsTemplate() const;

  // Cache for decoded forms other modules make (atlases, fonts, clips).
  std::any& decoded() const { return decoded_; }

 private:
  std::string name_;
  std::string path_;
  std::vector<std::uint8_t> bytes_;
  mutable std::shared_ptr<ObjectTemplate> template_;
  mutable std::any decoded_;
};

using AssetPtr = std::shared_ptr<Asset>;

}  // namespace Corvel::Platform::Framework
