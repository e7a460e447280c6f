/*
 * Advances, draws and feeds input to one running scene, and swaps it for another by a cut or a
 * fade. A step runs posted work, releases pictures and moves the clock, then steps the outgoing
 * scene of a fade before the running one. replaceScene opens a fade, step counts its time and
 * finishTransition closes it; drawFrame reads the same elapsed time to choose the scene and its
 * darkness. Callbacks may alter the tree or the running scene at nearly any point, so loops work
 * on copies and check again before each call.
 */
#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/null_audio.h"
#include "engine/memory.h"
#include "engine/scene_preparation.h"
#include "engine/sources/folder_source.h"

namespace eng {

namespace {
std::unique_ptr<Engine>& instance() {
  static std::unique_ptr<Engine> e;
  return e;
}

// Every node of a tree in draw order, held so that none is freed while the frame runs.
void collect(const Node::Ptr& node, std::vector<Node::Ptr>& out) {
  out.push_back(node);
  for (const auto& c : node->children()) collect(c, out);
}

// Relies on children() being sorted by ascending z, because the first loop stops at the first
// child that is not negative. Children with z -1, 0 and 2 give the order -1, the node itself, 0,
// 2.
void collectDrawOrder(const Node::Ptr& node, std::vector<Node::Ptr>& out) {
  const auto& kids = node->children();
  size_t i = 0;
  for (; i < kids.size() && kids[i]->z() < 0; ++i) collectDrawOrder(kids[i], out);
  out.push_back(node);
  for (; i < kids.size(); ++i) collectDrawOrder(kids[i], out);
}

// Nodes front-most first: the reverse of draw order.
std::vector<Node::Ptr> frontToBack(const std::shared_ptr<Scene>& scene) {
  std::vector<Node::Ptr> nodes;
  if (scene) collectDrawOrder(scene, nodes);
  std::reverse(nodes.begin(), nodes.end());
  return nodes;
}

// The fade's black veil over the whole design area.
void drawDarkness(Renderer& r, Size design, float darkness) {
  // Clamping comes first so the cast cannot wrap. A darkness of 0.5 gives 127.5, which rounds to
  // alpha 128.
  const auto a = static_cast<uint8_t>(std::lround(std::clamp(darkness, 0.0f, 1.0f) * 255));
  if (a == 0) return;
  const Color4 black{0, 0, 0, a};
  const Vertex bl{{0, 0}, {}, black}, br{{design.width, 0}, {}, black},
      tr{{design.width, design.height}, {}, black}, tl{{0, design.height}, {}, black};
  const std::array<Vertex, 6> quad{bl, br, tr, bl, tr, tl};
  r.drawTriangles({}, quad, kBlendNormal);
}

// Guards calls made from a copied list: an earlier handler may have removed this listener or taken
// its node out of the running scene. Listeners are matched by address.
template <class L>
bool stillRegistered(const Node& node, const L* listener,
                     const std::vector<std::shared_ptr<L>>& list) {
  if (!node.isRunning()) return false;
  return std::any_of(list.begin(), list.end(), [&](const auto& l) { return l.get() == listener; });
}
}  // namespace

Engine& engine() {
  auto& e = instance();
  if (!e) e = std::make_unique<Engine>();
  return *e;
}

void Engine::reset() {
  auto& e = instance();
  e.reset();  // the old engine's scenes go first, while engine() still answers
  e = std::make_unique<Engine>();
}

Engine::Engine()
    : audio_(std::make_unique<NullAudio>()), renderer_(std::make_unique<NullRenderer>()) {
  returnLargeBlocksAtOnce();
  log_.setClock(&time_);
#ifdef WEDDING_ASSET_DIR
  assets_.addSource(std::make_shared<FolderSource>(WEDDING_ASSET_DIR));
#endif
}

Engine::~Engine() {
  transition_.reset();
  if (running_) running_->onExit(), running_->cleanup();
  running_.reset();
}

void Engine::setWindowSize(Size pixels) {
  window_ = pixels;
  if (view_) view_->setFrameSize(pixels);
}

// Destroys the earlier view, so references to it must not be kept across this call.
View& Engine::createView(const std::string& name) {
  view_ = std::make_unique<View>(name);
  view_->setFrameSize(window_);
  return *view_;
}

View& Engine::view() {
  if (!view_) createView("default");
  return *view_;
}

SettingsStore& Engine::store() {
  if (!store_) {
    const std::string dir = assets_.writableFolder();
    store_ = std::make_unique<SettingsStore>((dir.empty() ? "." : dir) + "/settings.json");
  }
  return *store_;
}

void Engine::setRenderer(std::unique_ptr<Renderer> r) {
  // Null installs a NullRenderer, so drawFrame can use renderer_ without a check.
  renderer_ = r ? std::move(r) : std::make_unique<NullRenderer>();
}

// For a 2 s fade, 0.5 s gives 0.5, 1 s gives 1 and 1.5 s gives 0.5 again. The clamp keeps a late
// last step from going below 0.
float Transition::darkness() const {
  if (duration <= 0) return 0;
  const float half = duration / 2;
  const float t = std::clamp(elapsed, 0.0f, duration);
  return t < half ? t / half : (duration - t) / half;
}

void Engine::runScene(std::shared_ptr<Scene> scene) {
  replaceScene(std::move(scene), 0);
}

void Engine::replaceScene(std::shared_ptr<Scene> scene, float fadeSeconds) {
  if (!scene || scene == running_) return;
  if (!acceptsSceneChanges()) {
    logf(LogLevel::Debug, "engine", "a replaced scene asked for another scene: ignored");
    return;
  }
  // Only one outgoing scene can be held, so a fade still on ends here and its incoming scene
  // becomes the old one.
  if (transition_) finishTransition();
  std::shared_ptr<Scene> old = std::move(running_);
  running_ = std::move(scene);
  if (fadeSeconds > 0 && old) {
    transition_ = Transition{old, 0, fadeSeconds};
    dispatch_ = false;
    dispatchAfterFade_ = true;
  } else if (old) {
    old->onExit();
    old->cleanup();
    releasePending_ = true;
  }
  running_->onEnter();
}

void Engine::finishTransition() {
  // The transition is emptied before onExit runs, so callbacks already see no fade. dispatch_ is
  // set after them and overrides what they asked for.
  std::shared_ptr<Scene> old = std::move(transition_->outgoing);
  transition_.reset();
  old->onExit();
  old->cleanup();
  dispatch_ = dispatchAfterFade_;
  releasePending_ = true;
}

void Engine::releaseUnusedPictures() {
  if (!releasePending_) return;
  releasePending_ = false;
  const int released = assets_.releaseUnused();
  if (released == 0) return;  // a trim walks the whole heap: only worth it when pixels went
  returnFreedMemory();
  logf(LogLevel::Info, "assets", "released %d pictures the running scene does not use", released);
}

void Engine::setDispatchEnabled(bool on) {
  // The call does not say who makes it, so the scene being stepped stands in for the caller.
  if (!transition_) {
    dispatch_ = on;
  } else if (stepping_ != transition_->outgoing.get()) {
    dispatchAfterFade_ = on;
  }
}

// Posted work, the picture release and the clock go on even when paused or ended; only scenes and
// fades stop.
void Engine::step(double seconds) {
  drainPosted();
  releaseUnusedPictures();
  time_ += seconds;
  const float dt = static_cast<float>(seconds);
  if (paused_ || ended_) return;

  if (transition_) stepScene(transition_->outgoing, dt);
  // The copy keeps this scene alive if one of its own callbacks replaces it and empties running_.
  stepScene(std::shared_ptr<Scene>(running_), dt);

  if (transition_) {
    // A fade begun by a callback in this step already counts this dt.
    transition_->elapsed += dt;
    // The small margin absorbs float rounding, so thirty steps of 1/60 s end a 0.5 s fade without
    // a thirty-first.
    if (transition_->elapsed + 1e-5f >= transition_->duration) finishTransition();
  }
}

void Engine::stepScene(const std::shared_ptr<Scene>& scene, float dt) {
  if (!scene) return;
  std::vector<Node::Ptr> nodes;
  // Nodes added by a callback wait for the next step, and those removed by one are skipped by the
  // isRunning checks.
  collect(scene, nodes);
  stepping_ = scene.get();
  for (auto& n : nodes)
    if (n->isRunning()) n->stepTimers(dt);
  for (auto& n : nodes)
    if (n->isRunning()) n->stepActions(dt);
  stepping_ = nullptr;
}

void Engine::end() {
  ended_ = true;
  if (transition_) finishTransition();
  if (running_) running_->onExit(), running_->cleanup();
}

void Engine::drawFrame() {
  Scene* shown = running_.get();
  // The switch falls at half time, when the veil is fully black, so the change of scene is not
  // seen.
  if (transition_ && transition_->showingOutgoing()) shown = transition_->outgoing.get();
  renderer_->beginFrame();
  if (shown) drawTree(*renderer_, *shown, Affine{});
  if (transition_) drawDarkness(*renderer_, view().designSize(), transition_->darkness());
  renderer_->endFrame();
  if (prepareAhead_ && transition_ && transition_->showingOutgoing() && running_)
    prepareAhead(*renderer_, *running_);
}

void Engine::touch(TouchPhase phase, Vec2 viewPoint) {
  const View& v = view();
  // Points are updated even with dispatch off, so the previous position stays right once it is on
  // again. A new touch starts with no movement.
  touch_.previousView = phase == TouchPhase::Began ? viewPoint : touch_.view;
  touch_.previousGl = v.viewToGl(touch_.previousView);
  touch_.view = viewPoint;
  touch_.gl = v.viewToGl(viewPoint);
  if (!dispatch_) return;

  const Touch t = touch_;
  if (phase == TouchPhase::Began) {
    claimed_.clear();
    for (const auto& node : frontToBack(running_)) {
      const auto listeners = node->touchListeners();  // a handler may change the list
      for (const auto& l : listeners) {
        if (!l->enabled || !l->began || !stillRegistered(*node, l.get(), node->touchListeners()))
          continue;
        // A claim does not stop the search, so several listeners can claim one touch. Weak
        // pointers let their nodes go meanwhile.
        if (l->began(t)) claimed_.emplace_back(node, l);
      }
    }
    return;
  }
  // Handlers run from a copy, with the claims of a finished touch already cleared, so a handler
  // that starts a new touch cannot disturb this loop.
  const auto claimed = claimed_;
  if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) claimed_.clear();
  for (const auto& [weakNode, weakListener] : claimed) {
    auto node = weakNode.lock();
    auto l = weakListener.lock();
    if (!node || !l || !l->enabled || !stillRegistered(*node, l.get(), node->touchListeners()))
      continue;
    auto& handler = phase == TouchPhase::Moved   ? l->moved
                    : phase == TouchPhase::Ended ? l->ended
                                                 : l->cancelled;
    if (handler) handler(t);
  }
}

void Engine::keyReleased(int keyCode) {
  if (!dispatch_) return;
  for (const auto& node : frontToBack(running_)) {
    const auto listeners = node->keyListeners();
    for (const auto& l : listeners) {
      if (!l->enabled || !l->released || !stillRegistered(*node, l.get(), node->keyListeners()))
        continue;
      l->released(keyCode);
    }
  }
}

void Engine::post(std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(fn));
}

void Engine::post(const std::string& name, std::function<void()> fn) {
  std::lock_guard lock(postedMutex_);
  // The first function under a name wins: a second post before the next drain is dropped.
  if (postedNames_.insert(name).second) posted_.push_back(std::move(fn));
}

void Engine::drainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    // Swapping under the lock and running outside it lets a function call post() without deadlock.
    // What it posts waits for the next step, even under its own name.
    work.swap(posted_);
    postedNames_.clear();
  }
  for (auto& fn : work) fn();
}

void Engine::setFrameInterval(float seconds) {
  // NaN fails both comparisons and is refused too.
  if (seconds > 0 && seconds <= 1) {
    frameInterval_ = seconds;
    return;
  }
  logf(LogLevel::Warn, "engine", "frame interval %g s ignored: it must be above 0 and at most 1 s",
       double(seconds));
}

void Application::setFrameInterval(float seconds) {
  engine().setFrameInterval(seconds);
}
void Application::setFramesPerSecond(float fps) {
  // A rate of 60 becomes 1/60 s, while 0.5 becomes 2 s and is refused by the engine with a
  // warning.
  if (fps > 0) engine().setFrameInterval(1.0f / fps);
}

}  // namespace eng
