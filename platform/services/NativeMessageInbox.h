// NativeMessageInbox: messages from the platform side to a game object by name, with a method
// name and one text. The platform side may Send from any thread; the main thread drains the
// inbox once a frame (NativeFramePump) and delivers the messages taken, one at a time in arrival
// order, to the first active object of that name: each of its components that is an
// INativeMessageReceiver is offered the message until one takes it. A message sent while the
// inbox drains waits for the next frame. A message with no object, or that no component takes,
// is logged as a warning and dropped; a handler that throws is logged with the method name only.
#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Corvel::Platform {

class World;

struct NativeMessage {
  std::string objectName;
  std::string method;
  std::optional<std::string> text;
};

class NativeMessageInbox {
 public:
  static NativeMessageInbox& Instance();

  NativeMessageInbox() = default;
  NativeMessageInbox(const NativeMessageInbox&) = delete;
  NativeMessageInbox& operator=(const NativeMessageInbox&) = delete;

  // Any thread.
  void Send(std::string objectName, std::string method, std::optional<std::string> text);
  // Main thread. Returns how many messages were taken out.
  int Drain(World& world);
  int PendingCount() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<NativeMessage> queue_;
};

}  // namespace Corvel::Platform
