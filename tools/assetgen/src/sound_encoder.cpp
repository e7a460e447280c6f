/*
 * Converts a track's float samples to 16-bit PCM and runs them through one LAME encoder, made and
 * closed within the call. An empty vector means failure. The order is fixed: encode, flush, fetch
 * the tag frame, close, then copy the tag over the start of the stream.
 */
#include "sound_encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstring>

namespace assetgen {
namespace {

std::vector<short> Pcm(const Buffer& b) {
  std::vector<short> pcm(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    pcm[i] = static_cast<short>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767));
  return pcm;
}

}  // namespace

std::vector<uint8_t> EncodeMp3(const Track& t) {
  lame_t gf = lame_init();
  lame_set_num_channels(gf, t.stereo() ? 2 : 1);
  lame_set_mode(gf, t.stereo() ? JOINT_STEREO : MONO);
  lame_set_in_samplerate(gf, kSampleRate);
  lame_set_out_samplerate(gf, kSampleRate);
  lame_set_VBR(gf, vbr_off);
  lame_set_brate(gf, t.stereo() ? 160 : 96);
  lame_set_quality(gf, 7);  // fast, and plenty for synthesised sound
  lame_set_bWriteVbrTag(gf, 1);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return {};
  }
  const std::vector<short> left = Pcm(t.left), right = t.stereo() ? Pcm(t.right) : left;
  // LAME's worst case is 1.25 bytes a sample plus 7200, with another 7200 for the flush: 44100
  // samples get 55125 + 14400 = 69525 bytes.
  std::vector<uint8_t> out(t.size() * 5 / 4 + 7200 + 7200);
  const int n = lame_encode_buffer(gf, left.data(), right.data(), static_cast<int>(t.size()),
                                   out.data(), static_cast<int>(out.size()));
  const int m = n < 0 ? n : lame_encode_flush(gf, out.data() + n, static_cast<int>(out.size()) - n);
  // The stream opens with a blank frame the size of the tag; the tag is known only now.
  std::vector<uint8_t> tag(8192);
  const size_t tag_size = lame_get_lametag_frame(gf, tag.data(), tag.size());
  lame_close(gf);
  // The tag must fit in the bytes written, or the copy below would run past them.
  if (n < 0 || m < 0 || tag_size == 0 || tag_size > static_cast<size_t>(n + m)) return {};
  out.resize(static_cast<size_t>(n + m));
  std::memcpy(out.data(), tag.data(), tag_size);
  return out;
}

}  // namespace assetgen
