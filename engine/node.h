// The scene-graph node: a transform, a look (opacity, colour, visibility), children in draw
// order, and the actions, one-shot timers and input listeners it owns. The tree owns its
// nodes; game code keeps plain pointers to children.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/input.h"
#include "engine/math.h"

namespace eng {

class Renderer;

class Node : public std::enable_shared_from_this<Node> {
 public:
  using Ptr = std::shared_ptr<Node>;
  static std::shared_ptr<Node> create() { return std::make_shared<Node>(); }

  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // Engine type for the state dump ("Node", "Sprite", "Layer" …).
  virtual const char* kind() const { return "Node"; }
  // The game's class name for nodes that are one, else null.
  virtual const char* gameClass() const { return nullptr; }

  // --- tree
  template <class T>
  T* addChild(std::shared_ptr<T> child, int z = 0, int tag = -1) {
    T* raw = child.get();
    attach(std::move(child), z, tag);
    return raw;
  }
  // With cleanup (the default) the child's actions, timers and listeners stop, its subtree's too.
  void removeChild(Node* child, bool cleanup = true);
  void removeFromParent(bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  Node* childByTag(int tag) const;
  Node* parent() const { return parent_; }
  // Children in draw order: by z-order, ties in the order they arrived.
  const std::vector<Ptr>& children() const { return children_; }

  // --- transform
  Vec2 position() const { return position_; }
  void setPosition(Vec2 p) { position_ = p; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a) { anchor_ = a; }
  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size s) { contentSize_ = s; }
  float scaleX() const { return scaleX_; }
  float scaleY() const { return scaleY_; }
  // Only meaningful when both axes agree; returns the x scale otherwise.
  float scale() const { return scaleX_; }
  void setScale(float s) { scaleX_ = scaleY_ = s; }
  void setScaleX(float s) { scaleX_ = s; }
  void setScaleY(float s) { scaleY_ = s; }
  // Degrees, clockwise.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }
  // Layers stand with their lower-left corner at their position but still scale about the anchor.
  void setAnchorIgnoredForPosition(bool on) { ignoreAnchor_ = on; }

  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Affine worldToNode() const { return nodeToWorld().inverse(); }
  Vec2 toNodeSpace(Vec2 world) const { return worldToNode().apply(world); }
  Vec2 toWorldSpace(Vec2 local) const { return nodeToWorld().apply(local); }
  // The content rectangle through this node's own transform, axis-aligned, in the parent's space.
  Rect boundingBox() const;

  // --- look (opacity and colour belong to this node only; they do not pass to children)
  uint8_t opacity() const { return opacity_; }
  void setOpacity(uint8_t o) { opacity_ = o; }
  Color3 color() const { return color_; }
  void setColor(Color3 c) { color_ = c; }
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  int tag() const { return tag_; }
  void setTag(int t) { tag_ = t; }
  int z() const { return z_; }
  void setZ(int z);

  // --- actions
  Action* run(ActionPtr action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionsByTag(int tag);
  // How many actions given to this node have not finished; a node running any is "busy".
  int runningActions() const;

  // --- one-shot timers, by key; scheduling a key again restarts its wait
  void schedule(const std::string& key, float seconds, std::function<void()> fn);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAll() { timers_.clear(); }

  // --- input listeners; they go away with the node
  TouchListener* addTouchListener(std::shared_ptr<TouchListener> l);
  KeyListener* addKeyListener(std::shared_ptr<KeyListener> l);
  const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touch_; }
  const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keys_; }
  void removeListeners();

  // --- life in the running scene
  bool isRunning() const { return running_; }
  // Stops actions, timers and listeners of this node and every descendant.
  void cleanup();
  virtual void onEnter();
  virtual void onExit();

  // Steps this node's timers / actions; the engine calls these for every running node.
  void stepTimers(float dt);
  void stepActions(float dt);

  // Draws this node's own picture (not its children) with the given node-to-world transform.
  virtual void draw(Renderer&, const Affine&) {}

 private:
  void attach(Ptr child, int z, int tag);
  void detach(Node* child, bool cleanup);
  void insertSorted(Ptr child);

  struct Timer {
    std::string key;
    float remaining;
    std::function<void()> fn;
  };

  Node* parent_ = nullptr;
  std::vector<Ptr> children_;
  Vec2 position_, anchor_{0.5f, 0.5f};
  Size contentSize_;
  float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
  bool ignoreAnchor_ = false;
  uint8_t opacity_ = 255;
  Color3 color_ = kWhite;
  bool visible_ = true;
  int tag_ = -1, z_ = 0;
  uint64_t arrival_ = 0;
  bool running_ = false;

  std::vector<ActionPtr> actions_;
  std::vector<ActionPtr> incoming_;  // given while the node was stepping its actions
  bool steppingActions_ = false;
  std::vector<Timer> timers_;
  std::vector<std::shared_ptr<TouchListener>> touch_;
  std::vector<std::shared_ptr<KeyListener>> keys_;
};

}  // namespace eng
