// corvel: the game executable (window or --headless). Start-up is wired in step by step.
#include "platform/core/Log.h"

int main(int argc, char** argv) {
  Corvel::Platform::Log::Info("Corvel starting.");
  return 0;
}
