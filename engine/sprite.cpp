/*
 * Gives a sprite its picture, looked up by name through the engine's assets or handed in ready,
 * and passes it to the renderer with the node's size, colour, flips and blend.
 */
#include "engine/sprite.h"

#include "engine/engine.h"
#include "engine/renderer.h"

namespace eng {

std::shared_ptr<Sprite> Sprite::create(const std::string& picture) {
  auto s = std::make_shared<Sprite>();
  if (!picture.empty()) s->setPicture(picture);
  return s;
}

std::shared_ptr<Sprite> Sprite::create(PicturePtr picture, const std::string& name) {
  auto s = std::make_shared<Sprite>();
  s->setPicture(std::move(picture), name);
  return s;
}

void Sprite::setPicture(const std::string& name) {
  // An empty name clears the picture without asking the assets, so no placeholder stands in.
  setPicture(name.empty() ? nullptr : engine().assets().pictureOrPlaceholder(name), name);
}

void Sprite::setPicture(PicturePtr picture, const std::string& name) {
  picture_ = std::move(picture);
  pictureName_ = name;
  setContentSize(picture_ ? picture_->size() : Size{});
}

void Sprite::draw(Renderer& r, const Affine& toWorld) {
  r.drawPicture(picture_, toWorld, contentSize(), color(), opacity(), flipX_, flipY_, blend_);
}

}  // namespace eng
