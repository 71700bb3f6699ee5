/*
 * Builds small canvases, draws them into a recording renderer and checks the resulting draw calls:
 * their order, place, colour, clip and options. DrawFrame begins a frame, lets the UI renderer
 * walk the scene and hands back the records of that frame. Expected rects are in renderer space,
 * where y points down, while the scene is laid out with y up. The last test goes through the
 * render system instead, attaching the UI renderer and detaching it again.
 */
#include "platform/ui/UIRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// Keeps the options of sprite and text draws, which the null renderer does not record.
class OptionsRenderer : public NullRenderer {
 public:
  using NullRenderer::NullRenderer;
  void DrawSprite(const Sprite& sprite, const Rect& dest, Color tint, const SpriteDrawOptions& options) override {
    // Indexed by sprite draw and not by record: a plain colour fill adds a record but no entry
    // here. The call is then passed on so that the base class still records it.
    spriteOptions.push_back(options);
    NullRenderer::DrawSprite(sprite, dest, tint, options);
  }
  using NullRenderer::DrawText;
  void DrawText(const std::string& utf8, const FontRef& font, int pixelSize, const Rect& area, Color color,
                TextAlignment alignment, const TextOptions& options) override {
    // The three lists grow together, so one index gives the size, options and alignment of the
    // same text draw.
    textSizes.push_back(pixelSize);
    textOptions.push_back(options);
    textAlignments.push_back(alignment);
    NullRenderer::DrawText(utf8, font, pixelSize, area, color, alignment, options);
  }
  std::vector<SpriteDrawOptions> spriteOptions;
  std::vector<TextOptions> textOptions;
  std::vector<int> textSizes;
  std::vector<TextAlignment> textAlignments;
};

class UIRendererTest : public UITestScene {
 public:
  // The reference points into renderer_, whose records start afresh with the next frame, so read
  // them before drawing again. The option lists of OptionsRenderer are not cleared and grow from
  // frame to frame.
  const std::vector<NullRenderer::DrawRecord>& DrawFrame() {
    renderer_.BeginFrame(Color::Black());
    ui_.Draw(renderer_);
    return renderer_.records();
  }
  OptionsRenderer renderer_;
  UIRenderer ui_;
};

TEST_F(UIRendererTest, CanvasesDrawBySortingOrderThenHierarchy) {
  // Created before the lower canvas, so drawing in creation order would fail the test.
  GameObject* high = MakeCanvas("High", 5);
  GameObject* low = MakeCanvas("Low", 1);
  MakeImage("High1", high, {0, 0, 10, 10}, Color(1, 0, 0));
  MakeImage("Low1", low, {0, 0, 10, 10}, Color(0, 0, 1));
  GameObject* low2 = MakeImage("Low2", low, {0, 0, 10, 10}, Color(0, 1, 0));
  // This canvas hangs below Low2 but has its own order, 9, so its image leaves the parent's
  // sequence and draws after High's.
  MakeImage("Nested", MakeSortedCanvas("Above", low2, 9), {0, 0, 10, 10}, Color(1, 1, 0));
  MakeImage("Low3", low, {0, 0, 10, 10}, Color(0, 1, 1));
  const auto& records = DrawFrame();
  std::vector<Color> colors;
  for (const auto& record : records) colors.push_back(record.color);
  EXPECT_EQ(colors, (std::vector<Color>{Color(0, 0, 1), Color(0, 1, 0), Color(0, 1, 1), Color(1, 0, 0),
                                        Color(1, 1, 0)}));
}

TEST_F(UIRendererTest, CanvasGroupAlphasMultiplyAndHideAtZero) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* outer = MakeRect("Outer", canvas, {0, 0, 750, 1560});
  outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  GameObject* inner = MakeRect("Inner", outer, {0, 0, 750, 1560});
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  MakeImage("Shown", inner, {0, 0, 10, 10}, Color(1, 1, 1, 0.8f));
  ASSERT_EQ(DrawFrame().size(), 1u);
  // The image's own alpha times both groups: 0.8 x 0.5 x 0.5 = 0.2. EffectiveAlpha leaves the
  // image out and gives 0.25.
  EXPECT_FLOAT_EQ(renderer_.records()[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*inner), 0.25f);
  innerGroup->SetIgnoreParentGroups(true);
  // Cut off from the outer group, the inner one leaves 0.8 x 0.5 = 0.4.
  EXPECT_FLOAT_EQ(DrawFrame()[0].color.a, 0.4f);
  innerGroup->SetAlpha(0);
  // At zero alpha the image is skipped altogether; no transparent draw is recorded.
  EXPECT_TRUE(DrawFrame().empty());
}

TEST_F(UIRendererTest, CanvasSpaceYUpBecomesRendererYDown) {
  GameObject* canvas = MakeCanvas("Canvas");
  MakeImage("TopLeft", canvas, {0, 1460, 100, 100});
  MakeImage("BottomRight", canvas, {700, 0, 50, 20});
  const auto& records = DrawFrame();
  ASSERT_EQ(records.size(), 2u);
  // The flipped y is 1560 - y - height: 1560 - 1460 - 100 = 0 here, and 1560 - 0 - 20 = 1540 for
  // the second image.
  EXPECT_EQ(records[0].rect, Rect(0, 0, 100, 100));
  EXPECT_EQ(records[1].rect, Rect(700, 1540, 50, 20));
}

TEST_F(UIRendererTest, MaskedContentIsClippedAndWhatFollowsIsNot) {
  GameObject* canvas = MakeCanvas("Canvas");
  GameObject* view = MakeRect("View", canvas, {100, 1000, 300, 200});
  view->AddComponent<RectMask2D>();
  // Larger than the 300 x 200 mask on purpose, so that it needs clipping.
  MakeImage("Inside", view, {0, 0, 500, 500});
  MakeImage("After", canvas, {0, 0, 10, 10});
  const auto& records = DrawFrame();
  ASSERT_EQ(records.size(), 2u);
  ASSERT_TRUE(records[0].clip.has_value());
  // The mask's rect in renderer space, with y at 1560 - 1000 - 200 = 360.
  EXPECT_EQ(*records[0].clip, Rect(100, 360, 300, 200));
  EXPECT_FALSE(records[1].clip.has_value());
  // The clip must also be lifted by the end of the frame, or it would carry over into later draws.
  EXPECT_FALSE(renderer_.clipRect().has_value());
}

TEST_F(UIRendererTest, ImagesDrawTheirSpriteWithFillAndSlicing) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "bar";
  sprite->atlasName = "Common";
  sprite->border = {4, 4, 4, 4};
  GameObject* canvas = MakeCanvas("Canvas");
  Image* plain = MakeImage("Plain", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* sliced = MakeImage("Sliced", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* filled = MakeImage("Filled", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* empty = MakeImage("Empty", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  for (Image* image : {sliced, filled, empty}) image->SetSprite(sprite);
  sliced->SetType(Image::Type::Sliced);
  filled->SetType(Image::Type::Filled);
  filled->SetFillMethod(Image::FillMethod::Vertical);
  // For a vertical fill, origin 1 means the far end, which the renderer receives as fromEnd.
  filled->SetFillOrigin(1);
  filled->SetFillAmount(0.3f);
  empty->SetType(Image::Type::Filled);
  empty->SetFillAmount(0);
  const auto& records = DrawFrame();
  // Four images give three records, since a fill amount of 0 draws nothing.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].kind, NullRenderer::DrawKind::FillRect);  // no sprite: its colour
  EXPECT_EQ(records[1].text, "Common/bar");
  // The plain image went out as a colour fill, so entry 0 here belongs to the sliced image and
  // entry 1 to the filled one.
  ASSERT_EQ(renderer_.spriteOptions.size(), 2u);
  EXPECT_TRUE(renderer_.spriteOptions[0].sliced);
  ASSERT_TRUE(renderer_.spriteOptions[1].fill.has_value());
  EXPECT_EQ(renderer_.spriteOptions[1].fill->axis, SpriteFill::Axis::Vertical);
  EXPECT_FLOAT_EQ(renderer_.spriteOptions[1].fill->amount, 0.3f);
  EXPECT_TRUE(renderer_.spriteOptions[1].fill->fromEnd);
  (void)plain;
}

TEST_F(UIRendererTest, TiledAndRadialImagesAndShadowedTextsReachTheRenderer) {
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "dial";
  sprite->atlasName = "Common";
  GameObject* canvas = MakeCanvas("Canvas");
  Image* tiled = MakeImage("Tiled", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* dial = MakeImage("Dial", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* pending = MakeImage("Pending", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  Image* plainDial = MakeImage("PlainDial", canvas, {0, 0, 10, 10})->GetComponent<Image>();
  tiled->SetSprite(sprite);
  tiled->SetType(Image::Type::Tiled);
  dial->SetSprite(sprite);
  dial->SetType(Image::Type::Filled);
  dial->SetFillMethod(Image::FillMethod::Radial360);
  dial->SetFillOrigin(2);
  dial->SetFillClockwise(false);
  dial->SetFillAmount(0.4f);
  pending->SetSpriteName("NoSuchAtlas/none");  // not loaded: nothing, not a white box
  plainDial->SetType(Image::Type::Filled);
  plainDial->SetFillMethod(Image::FillMethod::Radial90);
  plainDial->SetFillAmount(0.5f);
  Text* text = MakeRect("Number", canvas, {0, 0, 100, 40})->AddComponent<Text>();
  text->SetText("12,345");
  text->SetShadowDistance({2, -3});
  text->SetShadowColor(Color(0, 0, 0, 0.5f));

  const auto& records = DrawFrame();
  // Tiled, dial, plain dial and text. The pending image has a sprite name but no sprite, and
  // leaves no record.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_TRUE(records[0].spriteOptions.tiled);
  ASSERT_TRUE(records[1].spriteOptions.fill.has_value());
  // The fill method reaches the renderer as an angle: 360 for Radial360, and 90 for the Radial90
  // image below.
  EXPECT_EQ(records[1].spriteOptions.fill->radialDegrees, 360);
  EXPECT_EQ(records[1].spriteOptions.fill->origin, 2);
  EXPECT_FALSE(records[1].spriteOptions.fill->clockwise);
  EXPECT_FLOAT_EQ(records[1].spriteOptions.fill->amount, 0.4f);
  // A colour-only fill still shows its amount, as a sprite draw of the colour.
  EXPECT_EQ(records[2].kind, NullRenderer::DrawKind::Sprite);
  ASSERT_TRUE(records[2].spriteOptions.fill.has_value());
  EXPECT_EQ(records[2].spriteOptions.fill->radialDegrees, 90);
  EXPECT_EQ(records[3].kind, NullRenderer::DrawKind::Text);
  EXPECT_TRUE(records[3].textOptions.hasShadow());
  EXPECT_EQ(records[3].textOptions.shadowOffset, Vector2(2, 3)) << "canvas y up is renderer y down";
  EXPECT_FLOAT_EQ(records[3].textOptions.shadowColor.a, 0.5f);
}

TEST_F(UIRendererTest, PreserveAspectFitsTheSpriteInsideTheRect) {
  auto sprite = std::make_shared<Sprite>();
  sprite->size = {200, 100};
  Image* image = MakeImage("Icon", MakeCanvas("Canvas"), {0, 0, 100, 100})->GetComponent<Image>();
  image->SetSprite(sprite);
  image->SetPreserveAspect(true);
  image->rectTransform()->SetPivot({0.5f, 0.5f});
  // Goes with the pivot's move to the centre: a 100 x 100 rect centred on (50, 50) still covers 0
  // to 100 both ways.
  image->rectTransform()->SetAnchoredPosition({50, 50});
  // The 200 x 100 sprite is halved to 100 x 50, and the 50 left over in height is split into 25
  // below and 25 above.
  EXPECT_EQ(image->DrawRect(), Rect(0, 25, 100, 50));
}

TEST_F(UIRendererTest, TextDrawsWithoutTagsScaledOutlinedAndAligned) {
  engine_.screen().SetSize(1500, 3120);  // twice the reference size
  Text* text = MakeRect("Label", MakeCanvas("Canvas"), {0, 0, 300, 60})->AddComponent<Text>();
  text->SetText("Read <b><color=#00f>the terms</color></b>");
  text->SetFontSize(20);
  text->SetAlignment(TextAlignment::MiddleCenter);
  text->SetOutlineDistance(1.5f);
  OptionsRenderer full(1500, 3120);
  full.BeginFrame(Color::Black());
  ui_.Draw(full);
  ASSERT_EQ(full.records().size(), 1u);
  EXPECT_EQ(full.records()[0].text, "Read the terms");
  // The scale is 2, so 300 x 60 becomes 600 x 120, and its top lies at 3120 - 120 = 3000. Font
  // size and outline double as well, to 40 and 3.
  EXPECT_EQ(full.records()[0].rect, Rect(0, 3000, 600, 120));
  EXPECT_EQ(full.textSizes[0], 40);
  EXPECT_EQ(full.textOptions[0].outlineWidth, 3);
  EXPECT_TRUE(full.textOptions[0].wrap);
  EXPECT_EQ(full.textAlignments[0], TextAlignment::MiddleCenter);
  // The 750 x 1560 virtual renderer gets the same text at its own scale.
  DrawFrame();
  // The scale follows the renderer that is drawn to and not the screen: here it is 1, with the top
  // at 1560 - 60 = 1500.
  EXPECT_EQ(renderer_.records()[0].rect, Rect(0, 1500, 300, 60));
  EXPECT_EQ(renderer_.textSizes[0], 20);
}

// Link words are drawn apart in the link colour with an underline; the rest keeps the text's
// colour. Default metrics: 11 units a character at size 20, so "Read " is 55 wide.
TEST_F(UIRendererTest, LinkWordsDrawInTheLinkColourUnderlined) {
  Text* text = MakeRect("Label", MakeCanvas("Canvas"), {0, 0, 300, 60})->AddComponent<Text>();
  text->SetText("Read <link=\"https://example.org\">the terms</link> now");
  text->SetFontSize(20);
  text->SetColor(Color(1, 1, 1));
  text->SetLinkColor(Color(0, 0.5f, 1));
  const auto& records = DrawFrame();
  std::vector<NullRenderer::DrawRecord> texts, fills;
  // Splits the frame by kind: text runs go to one list and the underline, a colour fill, to the
  // other.
  for (const auto& record : records)
    (record.kind == NullRenderer::DrawKind::Text ? texts : fills).push_back(record);
  // The link cuts the line into three runs, and the spaces beside it stay with the plain ones.
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "Read ");
  EXPECT_EQ(texts[0].color, Color(1, 1, 1));
  EXPECT_EQ(texts[1].text, "the terms");
  EXPECT_EQ(texts[1].color, Color(0, 0.5f, 1));
  EXPECT_EQ(texts[1].rect.x, 55);
  EXPECT_EQ(texts[2].text, " now");
  ASSERT_EQ(fills.size(), 1u) << "one underline";
  EXPECT_EQ(fills[0].rect.x, texts[1].rect.x);
  EXPECT_EQ(fills[0].rect.width, texts[1].rect.width);
  // Renderer y points down, so a larger y puts the underline below the top of the run.
  EXPECT_GT(fills[0].rect.y, texts[1].rect.y);
  EXPECT_EQ(fills[0].color, Color(0, 0.5f, 1));
  // What was drawn is what is hit.
  EXPECT_EQ(text->FindLinkAt({80, 50}), "https://example.org");
  EXPECT_EQ(text->FindLinkAt({20, 50}), "");
}

TEST_F(UIRendererTest, AttachedRendererDrawsTheUIWithTheRenderSystemFrame) {
  MakeImage("Panel", MakeCanvas("Canvas"), {0, 0, 10, 10});
  // Shares the fixture's renderer, so the counts below come from frames that the system begins
  // itself.
  RenderSystem system(&renderer_);
  ASSERT_TRUE(ui_.Attach(&system));
  system.Render();
  EXPECT_EQ(renderer_.Count(NullRenderer::DrawKind::FillRect), 1);
  ui_.Detach();
  system.Render();
  // The system still renders a frame after the detach, but the panel no longer appears in it.
  EXPECT_EQ(renderer_.Count(NullRenderer::DrawKind::FillRect), 0);
}

}  // namespace
}  // namespace Corvel::Platform::UITest
