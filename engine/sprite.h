// A node that shows one picture, chosen by file name. A picture that cannot be loaded shows as
// a placeholder at the size the picture should have had, so it can still be seen and touched,
// and is one entry in the missing-asset list.
#pragma once

#include <string>

#include "engine/assets.h"
#include "engine/node.h"
#include "engine/renderer.h"

namespace eng {

class Sprite : public Node {
 public:
  static std::shared_ptr<Sprite> create(const std::string& picture = "");
  static std::shared_ptr<Sprite> create(PicturePtr picture, const std::string& name);

  const char* kind() const override { return "Sprite"; }

  // Shows another picture; the content size becomes that picture's size.
  void setPicture(const std::string& name);
  void setPicture(PicturePtr picture, const std::string& name);
  const std::string& pictureName() const { return pictureName_; }
  const PicturePtr& picture() const { return picture_; }

  bool flipX() const { return flipX_; }
  bool flipY() const { return flipY_; }
  void setFlipX(bool f) { flipX_ = f; }
  void setFlipY(bool f) { flipY_ = f; }
  // How the picture mixes with what is under it (erasing brushes use the erase blends).
  BlendFunc blend() const { return blend_; }
  void setBlend(BlendFunc b) { blend_ = b; }

  void draw(Renderer& r, const Affine& toWorld) override;

 private:
  std::string pictureName_;
  PicturePtr picture_;
  bool flipX_ = false, flipY_ = false;
  BlendFunc blend_ = kBlendNormal;
};

}  // namespace eng
