/*
 * Runs a table of addresses through the Application of a headless Engine, which records accepted
 * ones instead of launching a browser. The outcome is checked from three sides: the return value,
 * the recorded list and the warnings in the log.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"

namespace Corvel::Platform {
namespace {

TEST(ApplicationTest, OpenURLAcceptsOnlyWebAddresses) {
  LogCapture log;
  Engine engine;  // headless: accepted addresses are only recorded
  Application& app = Application::Current();
  EXPECT_FALSE(app.launchesBrowser());
  struct Case {
    const char* url;
    bool accepted;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG/A?b=c", true},
      {"https://", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.org", false},
      {"ftp://example.org", false},
      {"https://exa mple.org", false},
      {"https://example.org/\n--flag", false},
      {"", false},
      {"example.org", false},
  };
  // Filled in table order, because openedUrls() must match in both order and spelling; the
  // upper-case HTTPS row is kept unchanged.
  std::vector<std::string> expectedOpened;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(app.OpenURL(c.url), c.accepted);
    if (c.accepted) expectedOpened.push_back(c.url);
  }
  EXPECT_EQ(app.openedUrls(), expectedOpened);
  // Nine of the twelve rows are refused with one warning each, so adding a refused row raises this
  // number.
  EXPECT_EQ(log.Count(LogLevel::Warning), 9);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "refused 'file:///etc/passwd'"));
}

}  // namespace
}  // namespace Corvel::Platform
