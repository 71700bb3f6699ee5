/*
 * Turns immediate-mode calls into draw commands and control records on the list given to
 * BeginFrame. The calls share one static Context, holding the frame's events, the stack of open
 * scroll views and the id of the pressed button. Controls must be called between BeginFrame, which
 * flips the events to y down and restarts the ids, and EndFrame, which ends released presses and
 * lets go of the list. Only the pressed id is meant to last from frame to frame; scroll positions
 * stay with the caller.
 */
#include "platform/ui/GUI.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

struct ScrollFrame {
  Vector2 offset;             // added to content coordinates to give screen coordinates
  std::optional<Rect> clip;   // screen area drawn into
  Rect position;              // the view on screen (for the scrollbar)
  Rect viewRect;
  Vector2 scroll;
};

// Control ids are simply the order of Button calls in a frame, so a held press finds its button
// again only if the same buttons are called in the same order until the release.
struct Context {
  GUIDrawList* target = nullptr;
  std::vector<PointerEvent> events;  // y down
  std::vector<ScrollFrame> scrolls;
  int nextControlId = 0;
  int pressedControl = -1;           // kept across frames while the pointer is held
  bool pressSeenThisFrame = false;
};

Context& context() {
  static Context c;
  return c;
}

// The innermost offset is already the full one, because BeginScrollView computes it from a rect
// that has been moved by the outer views.
Vector2 CurrentOffset() {
  auto& c = context();
  return c.scrolls.empty() ? Vector2{0, 0} : c.scrolls.back().offset;
}

std::optional<Rect> CurrentClip() {
  auto& c = context();
  return c.scrolls.empty() ? std::nullopt : c.scrolls.back().clip;
}

Rect ToScreen(const Rect& rect) {
  Vector2 offset = CurrentOffset();
  return Rect(rect.x + offset.x, rect.y + offset.y, rect.width, rect.height);
}

// Rects that do not overlap give an empty rect, not nullopt, since nullopt means unclipped. For x
// ranges 0 to 100 and 150 to 250, the result starts at 150 with width 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

GUIDrawCommand Command(GUIDrawCommand::Kind kind, const Rect& rect, Color color, std::string text = {}) {
  GUIDrawCommand command;
  command.kind = kind;
  command.rect = rect;
  command.color = color;
  command.text = std::move(text);
  return command;
}

GUIControlRecord Control(GUIControlRecord::Kind kind, const std::string& text, const Rect& rect) {
  GUIControlRecord record;
  record.kind = kind;
  record.text = text;
  record.rect = rect;
  record.clip = CurrentClip();
  return record;
}

// Stamps the clip in force at the time of the call. Without a target, outside BeginFrame and
// EndFrame, the command is dropped.
void Push(GUIDrawCommand command) {
  if (auto* target = context().target) {
    command.clip = CurrentClip();
    target->Add(std::move(command));
  }
}

void DrawBackground(const Rect& screen, const GUIStyle& style, bool pressed) {
  std::optional<Color> fill = pressed && style.pressedBackground ? style.pressedBackground : style.background;
  if (fill) Push(Command(GUIDrawCommand::Kind::FillRect, screen, *fill));
  if (style.border) Push(Command(GUIDrawCommand::Kind::Outline, screen, *style.border));
}

void DrawText(const Rect& screen, const std::string& text, const GUIStyle& style) {
  if (text.empty()) return;
  // Clamped so that padding cannot turn the size negative: a width of 10 with padding 8 gives 0,
  // not -6.
  Rect inner(screen.x + style.padding, screen.y + style.padding, std::max(0.0f, screen.width - 2 * style.padding),
             std::max(0.0f, screen.height - 2 * style.padding));
  GUIDrawCommand command = Command(GUIDrawCommand::Kind::Text, inner, style.textColor, text);
  command.fontSize = style.fontSize;
  command.alignment = style.alignment;
  command.wrap = style.wordWrap;
  Push(std::move(command));
}

bool Inside(const std::optional<Rect>& visible, Vector2 point) { return visible && visible->Contains(point); }

}  // namespace

void GUI::BeginFrame(GUIDrawList& target, const std::vector<PointerEvent>& events, int screenHeight) {
  auto& c = context();
  c.target = &target;
  c.target->Clear();
  c.events.clear();
  for (PointerEvent event : events) {
    // Changes the loop's copy, not the caller's event. On a screen 720 high, y 700 becomes 20,
    // near the top.
    event.position.y = static_cast<float>(screenHeight) - event.position.y;
    c.events.push_back(event);
  }
  c.scrolls.clear();
  c.nextControlId = 0;
}

// Must come after the frame's controls: a button recognises its tap by finding its own id in
// pressedControl, which the release below clears.
void GUI::EndFrame() {
  auto& c = context();
  if (!c.scrolls.empty()) {
    Log::Error("GUI: {0} scroll view(s) were not ended this frame.", c.scrolls.size());
    c.scrolls.clear();
  }
  // A release anywhere ends the press.
  for (const auto& event : c.events)
    if (event.type == PointerEventType::Up && event.pointerId == 0) c.pressedControl = -1;
  c.target = nullptr;
}

void GUI::ResetState() {
  auto& c = context();
  c.pressedControl = -1;
  c.scrolls.clear();
}

void GUI::Label(const Rect& position, const std::string& text, const GUIStyle& style) {
  Rect screen = ToScreen(position);
  DrawBackground(screen, style, false);
  DrawText(screen, text, style);
  if (auto* target = context().target)
    target->AddControl(Control(GUIControlRecord::Kind::Label, text, screen));
}

void GUI::Box(const Rect& position, const GUIStyle& style) { DrawBackground(ToScreen(position), style, false); }

bool GUI::Button(const Rect& position, const std::string& text, const GUIStyle& style) {
  auto& c = context();
  int id = c.nextControlId++;
  Rect screen = ToScreen(position);
  GUIControlRecord record = Control(GUIControlRecord::Kind::Button, text, screen);
  std::optional<Rect> visible = record.VisibleRect();
  bool tapped = false;
  // Events are taken in order, so a down and an up within one frame make a tap. A release outside
  // the visible part still ends the press, but returns false.
  for (const auto& event : c.events) {
    if (event.pointerId != 0) continue;
    if (event.type == PointerEventType::Down && Inside(visible, event.position)) c.pressedControl = id;
    if (event.type == PointerEventType::Up && c.pressedControl == id) {
      tapped = Inside(visible, event.position);
      c.pressedControl = -1;
    }
  }
  DrawBackground(screen, style, c.pressedControl == id);
  DrawText(screen, text, style);
  record.tapped = tapped;
  if (c.target) c.target->AddControl(record);
  return tapped;
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect) {
  auto& c = context();
  Rect screen = ToScreen(position);
  for (const auto& event : c.events)
    if (event.type == PointerEventType::Scroll && screen.Contains(event.position)) scrollPosition.y -= event.scrollDelta.y * 60;
  // Content smaller than the view gives 0 here, which pins the scroll to 0 and keeps the clamp's
  // upper bound from falling below its lower one.
  float maxX = std::max(0.0f, viewRect.width - position.width);
  float maxY = std::max(0.0f, viewRect.height - position.height);
  scrollPosition.x = std::clamp(scrollPosition.x, 0.0f, maxX);
  scrollPosition.y = std::clamp(scrollPosition.y, 0.0f, maxY);
  ScrollFrame frame;
  frame.clip = Intersect(CurrentClip(), screen);
  // With the view at y 100, viewRect at y 0 and a scroll of 40, the offset is 60, so content at y
  // 40 lands on the view's top edge.
  frame.offset = Vector2{screen.x - viewRect.x - scrollPosition.x, screen.y - viewRect.y - scrollPosition.y};
  frame.position = screen;
  frame.viewRect = viewRect;
  frame.scroll = scrollPosition;
  c.scrolls.push_back(frame);
  return scrollPosition;
}

void GUI::EndScrollView() {
  auto& c = context();
  if (c.scrolls.empty()) {
    Log::Error("GUI: EndScrollView without BeginScrollView.");
    return;
  }
  ScrollFrame frame = c.scrolls.back();
  // Popped before the bar is pushed, so the bar is clipped by the enclosing view, if there is one,
  // and not by this one.
  c.scrolls.pop_back();
  // A thin bar shows how far the content is scrolled when it is taller than the view.
  if (frame.viewRect.height > frame.position.height && frame.viewRect.height > 0) {
    // A view 200 high over content 800 high gets a bar of 50 with 150 to travel; at scroll 300 of
    // 600 it sits 75 below the top. The minimum of 20 keeps the bar visible over very long
    // content.
    float barHeight = std::max(20.0f, frame.position.height * frame.position.height / frame.viewRect.height);
    float travel = frame.position.height - barHeight;
    float maxScroll = frame.viewRect.height - frame.position.height;
    float top = frame.position.y + (maxScroll > 0 ? travel * frame.scroll.y / maxScroll : 0);
    Push(Command(GUIDrawCommand::Kind::FillRect, Rect(frame.position.xMax() - 8, top, 6, barHeight), GUI::skin().scrollbar));
  }
}

}  // namespace Corvel::Platform
