#include "player/session.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/game_application.h"
#include "engine/audio/mixer_audio.h"
#include "engine/sources/folder_source.h"
#include "game/scene_table.h"

namespace player {

namespace fs = std::filesystem;

void launchGame() {
  installSceneTable();
  // Loading the Android library runs the start hook; everywhere else it runs here.
  if (!eng::engine().application()) wedding_main();
  eng::engine().application()->launched();
}

std::string userDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "wedding").string();
  const char* home = std::getenv("HOME");
  return (fs::path(home && *home ? home : ".") / ".local" / "share" / "wedding").string();
}

namespace {
std::string makeTemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "wedding-store-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

uint32_t clockSeed() {
  return static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

double secondsNow() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The running screen's class, as the frame times name it.
std::string screenName() {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* screen = scene ? scene->mainLayer() : nullptr;
  const char* name = screen ? screen->gameClass() : nullptr;
  return name ? name : "";
}
}  // namespace

Session::Session(Display display, std::unique_ptr<Host> host, Launcher launcher, EngineStart start)
    : display_(display), launcher_(std::move(launcher)) {
  if (start == EngineStart::Fresh) eng::Engine::reset();
  auto recorded = std::make_unique<RecordedHost>(std::move(host));
  recordedHost_ = recorded.get();
  setCurrentHost(std::move(recorded));
}

Session::~Session() {
  // The scenes go first, while the host, the window and the sound they may call still exist.
  eng::Engine::reset();
  setCurrentHost(nullptr);
  input_.reset();
  window_.reset();
  if (!temporaryStore_.empty()) {
    std::error_code ec;
    fs::remove_all(temporaryStore_, ec);
  }
}

std::optional<std::string> Session::prepareFolders() {
  auto& assets = eng::engine().assets();
  if (!config.pack.empty()) {
    std::error_code ec;
    if (!fs::is_directory(config.pack, ec)) return "pack: no folder " + config.pack;
    assets.setSources({std::make_shared<eng::FolderSource>(config.pack)});
  }
  if (!config.assets.empty()) {
    std::error_code ec;
    if (!fs::is_directory(config.assets, ec)) return "assets: no folder " + config.assets;
    assets.prependSource(std::make_shared<eng::FolderSource>(config.assets));
  }
  std::string store = config.store;
  if (store.empty() && display_ == Display::Headless)
    store = temporaryStore_ = makeTemporaryFolder();
  if (store.empty()) store = userDataFolder();
  std::error_code ec;
  fs::create_directories(store, ec);
  if (!fs::is_directory(store, ec)) return "store: cannot make the folder " + store;
  // The game joins the folder and a file name directly, so the folder ends with a slash.
  if (store.back() != '/') store += '/';
  assets.setWritableFolder(store);
  return std::nullopt;
}

std::optional<std::string> Session::launch() {
  auto& e = eng::engine();
  if (auto bad = prepareFolders()) return bad;
  e.random().seed(config.seed.value_or(display_ == Display::Headless ? 1 : clockSeed()));
  // Headless runs keep the log for the dump instead of flooding the terminal.
  e.log().setEcho(display_ == Display::Window || config.verbose);
  e.log().setEchoFrom(config.verbose ? eng::LogLevel::Debug : eng::LogLevel::Warn);

  const bool headless = display_ == Display::Headless;
  // A headless run draws no frames, only the odd canvas or screenshot: most of its pictures are
  // never drawn, so they decode when something asks for their pixels, not all ahead.
  if (headless) e.assets().setDecodeWhen(eng::DecodeWhen::OnDemand);
  window_ = eng::GameWindow::open(int(config.window.width), int(config.window.height), headless,
                                  kWindowTitle);
  if (!window_ && !headless) return "cannot open a window (see the log line above)";
  if (!window_) e.setWindowSize(config.window);
  if (!config.frameTimes.empty() && !headless) {
    frameTimesFile_.open(config.frameTimes);
    if (!frameTimesFile_) return "cannot write the frame times to " + config.frameTimes;
    frameTimes_ = std::make_unique<FrameTimes>(frameTimesFile_);
  }
  // Before the launch the game has the whole window, whose shape picks the design's.
  resized();
  if (window_ && !headless) input_ = std::make_unique<WindowInput>(*this, config.lifecycle);
  opened();

  std::unique_ptr<eng::Audio> device = eng::MixerAudio::open(
      headless ? eng::MixerAudio::Output::Nowhere : eng::MixerAudio::Output::Speakers);
  auto audio = std::make_unique<RecordedAudio>(e.clock(), std::move(device));
  audio_ = audio.get();
  e.setAudio(std::move(audio));

  launcher_();
  launchTime_ = e.time();
  // After the launch, which picks the design's shape by the window's.
  placeGame();
  if (config.fullscreen) setFullscreen(true);
  return std::nullopt;
}

void Session::frame(double dt) {
  if (input_) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) input_->handle(event, windowSize_);
  }
  eng::engine().step(dt);
  stepped(eng::engine().time());
  if (display_ == Display::Window && window_) {
    draw();
    SDL_RenderPresent(SDL_GetRenderer(window_->sdl()));
    if (frameTimes_) frameTimes_->presented(screenName(), secondsNow());
  }
}

void Session::wait(double seconds) {
  const long frames = std::lround(seconds * 60.0);
  for (long i = 0; i < frames && !quitRequested(); ++i) frame();
}

void Session::draw() {
  window_->attach();
  auto& e = eng::engine();
  e.drawFrame();
  drawOver(e.renderer());
}

void Session::touch(eng::TouchPhase phase, eng::Vec2 pixels) {
  // The game's own pixels start at its area's corner.
  const eng::Vec2 inGame{pixels.x - float(area_.x), pixels.y - float(area_.y)};
  // An advert or a video covers the game and takes the touches; one that comes up in the
  // middle of a touch cancels it.
  if (hostCoversGame()) {
    if (touchDown_) eng::engine().touch(eng::TouchPhase::Cancelled, inGame);
    touchDown_ = false;
    return;
  }
  touchDown_ = phase == eng::TouchPhase::Began || phase == eng::TouchPhase::Moved;
  touched(eng::engine().view().viewToGl(inGame), touchDown_);
  eng::engine().touch(phase, inGame);
}

void Session::touchInLayer(eng::TouchPhase phase, eng::Vec2 point) {
  touch(phase, layerToWindow(point));
}

eng::Vec2 Session::layerToWindow(eng::Vec2 point) const {
  const eng::Scene* scene = eng::engine().runningScene();
  const eng::Node* layer = scene ? scene->mainLayer() : nullptr;
  return designToWindow(layer ? layer->toWorldSpace(point) : point);
}

eng::Vec2 Session::designToWindow(eng::Vec2 world) const {
  const eng::Vec2 inGame = eng::engine().view().glToView(world);
  return {inGame.x + float(area_.x), inGame.y + float(area_.y)};
}

void Session::back() {
  eng::engine().keyReleased(eng::kKeyBack);
}

// Losing the focus and minimising both arrive when the window is minimised: one hook call.
void Session::background() {
  eng::Application* app = eng::engine().application();
  if (inBackground_ || !app) return;
  inBackground_ = true;
  app->enteredBackground();
}

void Session::foreground() {
  eng::Application* app = eng::engine().application();
  if (!inBackground_ || !app) return;
  inBackground_ = false;
  app->enteringForeground();
}

void Session::resized() {
  windowSize_ = window_ ? WindowSize{window_->size(), window_->pixels()}
                        : WindowSize{config.window, config.window};
  placeGame();
}

SDL_Rect Session::gameAreaIn(eng::Size window) const {
  return {0, 0, int(window.width), int(window.height)};
}

void Session::placeGame() {
  area_ = gameAreaIn(windowSize_.pixels);
  if (window_) window_->setScreenArea(area_);
  eng::engine().setWindowSize({float(area_.w), float(area_.h)});
}

bool Session::switchFullscreen(bool on) {
  window_->setFullscreen(on);
  return window_->fullscreen();
}

void Session::setFullscreen(bool on) {
  if (!window_ || window_->headless()) return;
  fullscreen_ = switchFullscreen(on);
  // Where the window already has its new size the game fits now; else the size change will.
  resized();
}

void Session::toggleFullscreen() {
  setFullscreen(!fullscreen_);
}

std::string Session::sceneName() const {
  const eng::Scene* scene = eng::engine().runningScene();
  if (!scene) return "none";
  const eng::Node* layer = scene->mainLayer();
  if (!layer) return scene->kind();
  return layer->gameClass() ? layer->gameClass() : layer->kind();
}

std::optional<std::string> Session::screenshot(const std::string& path) {
  if (!window_) return "screenshot: no renderer";
  std::error_code ec;
  if (fs::path parent = fs::path(path).parent_path(); !parent.empty())
    fs::create_directories(parent, ec);
  draw();
  eng::PicturePtr shot = eng::engine().renderer().readScreen();
  if (!shot || !eng::savePng(*shot, path)) return "screenshot: cannot write " + path;
  return std::nullopt;
}

}  // namespace player
