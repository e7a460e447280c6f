// A cover layer: an off-screen picture laid over a figure, holding what the player sees before
// a stroke. Strokes stamp one brush into it through a pen: an erasing pen lets what lies beneath
// show along the stroke, a normal one adds paint. Stages capture the figure into it to start,
// and clear it to show everything beneath at once.
//
// A frame's stamps, of every move in it, are gathered and go into the cover in one batch when
// the frame is drawn (or at the next step, or when the cover is read), so a busy stroke costs
// one draw a frame rather than one per stamp.
//
//   cover_ = addChild(kit::CoverLayer::create({768, 1024}, {.picture = "LMV_Dummy.png"}));
//   cover_->capture({limb_});
//   {
//     kit::CoverLayer::Pen pen(*cover_, eng::kBlendEraseByAlpha);
//     pen.strokeTo(stroke_, touchPoint, kNozzle);
//   }  // the stamps show in the next drawn frame; a snapshot taken sooner sees them too
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render_target.h"
#include "engine/sprite.h"
#include "scenes/kit/stroke.h"

namespace kit {

// What the cover is stamped with.
struct Brush {
  std::string picture;
  float scale = 1;
};

class CoverLayer : public eng::RenderTarget {
 public:
  // A transparent cover of a size in design units; its brush picture is looked up once, here.
  static std::shared_ptr<CoverLayer> create(eng::Size size, const Brush& brush);
  CoverLayer(eng::Size size, const Brush& brush);

  // Draws copies of nodes over what the cover holds, lined up with the nodes where they show.
  void capture(std::initializer_list<eng::Node*> nodes);
  bool penDown() const { return penDown_; }
  // Where the brush fell last, in the coordinates of the cover's parent, for strokes that test
  // what lies under the brush; far off screen before the first stamp.
  eng::Rect brushBox() const { return brush_->boundingBox(); }

  // Stamping the cover for as long as it lives. A second pen on the same cover, or a pen on a
  // target someone else has begun, is logged and draws nothing.
  class Pen {
   public:
    Pen(CoverLayer& cover, eng::BlendFunc blend);
    ~Pen();
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

    bool active() const { return active_; }
    // One stamp with its middle at p, in the coordinates of the cover's parent.
    void stamp(eng::Vec2 p);
    // Carries the stroke on to `to` and stamps every unit of travel, shifted by offset (where
    // the tool's nozzle or tip is from the finger). Returns where the stamps fell, so a tool
    // can count what lies under its stamps; none from an inactive pen.
    std::vector<eng::Vec2> strokeTo(Stroke& stroke, eng::Vec2 to, eng::Vec2 offset = {});

   private:
    CoverLayer& cover_;
    eng::BlendFunc blend_;
    // From the cover's parent's coordinates, where stamps are placed, to the cover's own.
    eng::Affine parentToCover_;
    eng::Color4 colour_;
    bool active_ = false;
  };

 private:
  // The one brush every stamp takes its picture, size and place from; it belongs to no parent,
  // so it is placed in the cover's parent's coordinates, and rests where the last stamp fell.
  std::shared_ptr<eng::Sprite> brush_;
  bool penDown_ = false;
};

}  // namespace kit
