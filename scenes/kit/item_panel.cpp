/*
 * Builds a tool strip and a sliding side panel, then turns a touch into at most one PanelTap. Both
 * Create methods must have run before touch reacts to anything. Tapping a tool sets category_ and
 * restarts itemPages_, while an arrow moves one of the two pagers; the matching Manage method then
 * shrinks all its sprites to nothing and grows those on the current page. The sprites themselves
 * hold state: scale 0 hides a tool or thumbnail, and opacity tells whether an arrow may be
 * pressed.
 */
#include "scenes/kit/item_panel.h"

#include "app/appearance.h"
#include "app/effects.h"
#include "engine/actions.h"
#include "engine/log.h"
#include "scenes/kit/numbered_picture.h"

namespace kit {

namespace {
constexpr eng::Vec2 kOpenAt{0, 0};
constexpr float kToolPopSeconds = 0.2f, kToolPopPeriod = 0.2f;
constexpr float kSlideInSeconds = 1.0f, kSlideInPeriod = 1.0f;
constexpr float kSlideOutSeconds = 0.5f, kSlideOutPeriod = 0.5f;
constexpr float kThumbnailGrowSeconds = 0.8f, kThumbnailGrowPeriod = 0.8f;
// A tool still popping in below this scale is not a press yet.
constexpr float kToolMinScale = 0.5f;
constexpr const char* kSlideSound = "object in.mp3";

eng::Sprite* addPiece(eng::Node& parent, const PanelPiece& piece) {
  if (!piece.picture) return nullptr;
  eng::Sprite* s = createSprite(&parent, piece.picture, piece.at);
  s->setAnchor(piece.anchor);
  s->setRotation(piece.rotation);
  s->setFlipX(piece.flipX);
  return s;
}

// The opacity is more than looks: pressable compares it with kUsable, so a dimmed arrow takes no
// taps. An arrow is null when its piece has no picture.
void dimUnless(eng::Sprite* arrow, bool usable) {
  if (arrow) arrow->setOpacity(usable ? ui::kUsable : ui::kUsedUp);
}

eng::Node* addPlainNode(eng::Node& layer, eng::Vec2 at, int z) {
  eng::Node* node = layer.addChild(eng::Node::create(), z);
  node->setPosition(at);
  return node;
}
}  // namespace

ItemPanel::ItemPanel(ItemPanelConfig config, HoldTouch holdTouch)
    : config_(config),
      holdTouch_(std::move(holdTouch)),
      toolPages_{.count = int(config.categories.size()), .perPage = config.toolsPerPage} {}

void ItemPanel::CreateBottomPanel(eng::Node& layer) {
  strip_ = addPlainNode(layer, config_.stripAt, config_.stripZ);
  addPiece(*strip_, config_.tray);
  next_ = addPiece(*strip_, config_.nextTools);
  previous_ = addPiece(*strip_, config_.previousTools);
  dimUnless(next_, toolPages_.hasNext());
  dimUnless(previous_, toolPages_.hasPrevious());
  int c = 1;
  for (const ItemCategory& row : config_.categories) {
    eng::Sprite* t = addPiece(*strip_, row.tool);
    // With 2 tools per page, tools 1 and 2 start at scale 1 and tool 3 at 0, hidden until its page
    // comes up.
    t->setScale(toolPages_.shows(c++) ? 1.0f : 0.0f);
    tools_.push_back(t);
  }
}

void ItemPanel::CreateSidePanel(eng::Node& layer) {
  side_ = addPlainNode(layer, config_.awayAt, config_.sideZ);
  addPiece(*side_, config_.sideTray);
  upper_ = addPiece(*side_, config_.upperArrow);
  lower_ = addPiece(*side_, config_.lowerArrow);
  close_ = addPiece(*side_, config_.closeButton);
  // The first page has none before it. BottomPanelTouchManage sets both arrows properly once a
  // tool is tapped.
  dimUnless(upper_, false);
  for (const ItemCategory& row : config_.categories) {
    auto& slots = thumbnails_.emplace_back();
    // Entries past the category's item count stay null, and the code that walks the thumbnails
    // skips them.
    slots.fill(nullptr);
    for (int n = 1; n <= row.items && n <= kItemSlots && !row.slots.empty(); ++n) {
      // Places repeat from page to page: with 4 slots, item 6 gets index 5 % 4 = 1, the same place
      // as item 2.
      const eng::Vec2 at = row.slots[size_t(n - 1) % row.slots.size()];
      eng::Sprite* s = createSprite(side_, numberedPicture(row.thumbnail, n), at);
      s->setScale(0);
      slots[n - 1] = s;
    }
  }
}

eng::Sprite* ItemPanel::tool(int category) const {
  return category >= 1 && category <= int(tools_.size()) ? tools_[category - 1] : nullptr;
}

eng::Sprite* ItemPanel::thumbnail(int category, int item) const {
  if (category < 1 || category > int(thumbnails_.size()) || item < 1 || item > kItemSlots)
    return nullptr;
  return thumbnails_[category - 1][item - 1];
}

bool ItemPanel::sideOpen() const {
  // Position alone would not do: a panel that has just been told to close still stands at kOpenAt,
  // and only its running action shows that it is leaving.
  return side_ && side_->position() == kOpenAt && side_->runningActions() == 0;
}

// Both panels are plain nodes of the layer, so a layer point is one parent step from theirs.
eng::Vec2 ItemPanel::inStrip(eng::Vec2 point) const {
  return strip_->nodeToParent().inverse().apply(point);
}
eng::Vec2 ItemPanel::inSide(eng::Vec2 point) const {
  return side_->nodeToParent().inverse().apply(point);
}

bool ItemPanel::pressable(const eng::Sprite* button, eng::Vec2 point) {
  return button && button->opacity() == ui::kUsable && ui::touchable(*button, point);
}

PanelTap ItemPanel::touch(eng::Vec2 point) {
  if (!strip_ || !side_) return {};
  const eng::Vec2 s = inStrip(point);
  // The order of these tests settles overlaps: arrows and the close button win over tools, and
  // tools win over thumbnails.
  if (pressable(next_, s)) return turnToolPage(next_, true);
  if (pressable(previous_, s)) return turnToolPage(previous_, false);
  const eng::Vec2 p = inSide(point);
  const bool open = sideOpen();
  if (open && pressable(lower_, p)) return turnItemPage(lower_, true);
  if (open && pressable(upper_, p)) return turnItemPage(upper_, false);
  if (open && pressable(close_, p)) return close();
  if (const int c = toolUnder(s)) return openCategory(c);
  if (const int n = open ? thumbnailUnder(p) : 0) {
    selected_ = n;
    return {.kind = PanelTap::Item, .category = category_, .item = n};
  }
  return {};
}

int ItemPanel::toolUnder(eng::Vec2 point) const {
  for (size_t i = 0; i < tools_.size(); ++i)
    if (ui::touchable(*tools_[i], point, kToolMinScale)) return int(i) + 1;
  return 0;
}

int ItemPanel::thumbnailUnder(eng::Vec2 point) const {
  for (int n = 1; n <= kItemSlots; ++n) {
    // While category_ is still 0 this is null for each n, so nothing is hit.
    const eng::Sprite* t = thumbnail(category_, n);
    if (t && ui::touchable(*t, point)) return n;
  }
  return 0;
}

PanelTap ItemPanel::turnToolPage(eng::Sprite* arrow, bool forward) {
  TapButtonSound();
  ScaleInOutEffectOnce(arrow);
  forward ? toolPages_.next() : toolPages_.previous();
  BPNextPreviousManage();
  return {.kind = PanelTap::ToolPage, .category = category_};
}

PanelTap ItemPanel::turnItemPage(eng::Sprite* arrow, bool forward) {
  TapButtonSound();
  ScaleInOutEffectOnce(arrow);
  forward ? itemPages_.next() : itemPages_.previous();
  BottomPanelTouchManage();
  return {.kind = PanelTap::ItemPage, .category = category_};
}

PanelTap ItemPanel::openCategory(int c) {
  TapButtonSound();
  category_ = c;
  ScaleInOutEffectOnce(tool(c));
  const auto slots = int(config_.categories[c - 1].slots.size());
  // A new category starts on page 0. With 4 slots there are (10 + 4 - 1) / 4 = 3 pages, the last
  // holding items 9 and 10. An empty slot list counts as one per page, which keeps perPage above
  // 0.
  itemPages_ = {.count = kItemSlots, .perPage = slots > 0 ? slots : 1};
  BottomPanelTouchManage();
  return {.kind = PanelTap::Tool, .category = c};
}

// Back where it waited at the start; the next tool tap brings it in again.
PanelTap ItemPanel::close() {
  using namespace eng::act;
  TapButtonSound();
  // Once this action runs, sideOpen() is false, so the side panel's own buttons stop answering
  // while the tools still do. A tool tapped during the slide brings the panel back through
  // slideIn.
  side_->run(together(elasticInOut(moveTo(kSlideOutSeconds, config_.awayAt), kSlideOutPeriod),
                      call([] { PlaySound(kSlideSound); })));
  return {.kind = PanelTap::Closed, .category = category_};
}

void ItemPanel::BPNextPreviousManage() {
  using namespace eng::act;
  for (eng::Sprite* t : tools_) {
    // A pop still running would go on growing a tool of the page just left, so it is stopped
    // before the scale is cleared.
    t->stopAllActions();
    t->setScale(0);
  }
  dimUnless(next_, toolPages_.hasNext());
  dimUnless(previous_, toolPages_.hasPrevious());
  // last() stops at the tool count: 11 tools at 2 per page leave tool 11 alone on page 5.
  for (int c = toolPages_.first(); c <= toolPages_.last(); ++c)
    tool(c)->run(
        elasticIn(scaleTo(kToolPopSeconds, config_.categories[c - 1].toolScale), kToolPopPeriod));
}

void ItemPanel::slideIn() {
  using namespace eng::act;
  // A slide out that is still running would pull against the new move.
  side_->stopAllActions();
  if (holdTouch_) holdTouch_(kSlideInSeconds);
  side_->run(together(elasticInOut(moveTo(kSlideInSeconds, kOpenAt), kSlideInPeriod),
                      call([] { PlaySound(kSlideSound); })));
}

void ItemPanel::BottomPanelTouchManage() {
  using namespace eng::act;
  // A panel already in place is left there, so turning a page or tapping another tool only changes
  // the thumbnails.
  if (side_->position() != kOpenAt) slideIn();
  // All categories are cleared, not just the current one, since the thumbnails on show may belong
  // to the category tapped before.
  for (auto& slots : thumbnails_)
    for (eng::Sprite* t : slots)
      if (t) {
        t->stopAllActions();
        t->setScale(0);
      }
  dimUnless(upper_, itemPages_.hasPrevious());
  dimUnless(lower_, itemPages_.hasNext());
  eng::logf(eng::LogLevel::Debug, "panel", "SPNextPreviousCount%d", itemPages_.page);
  // Category 0 has no row in the table, so the lookup below needs a tapped tool first.
  if (category_ == 0) return;
  const float scale = config_.categories[category_ - 1].thumbnailScale;
  // The page may run past the category's items: with 8 items and 4 slots, page 2 covers 9 and 10,
  // both null, and nothing grows.
  for (int n = itemPages_.first(); n <= itemPages_.last(); ++n)
    if (eng::Sprite* t = thumbnail(category_, n))
      t->run(elasticOut(scaleTo(kThumbnailGrowSeconds, scale), kThumbnailGrowPeriod));
}

}  // namespace kit
