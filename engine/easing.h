// Easing curves: pure functions from progress t in [0, 1] to eased progress.
#pragma once

namespace eng::ease {

float backIn(float t);
float backOut(float t);
float backInOut(float t);
float elasticIn(float t, float period);
float elasticOut(float t, float period);
float elasticInOut(float t, float period);
float in(float t, float rate);   // t^rate
float out(float t, float rate);  // t^(1/rate)
float inOut(float t, float rate);
float sineIn(float t);
float sineOut(float t);
float sineInOut(float t);
float bounceOut(float t);
float expoOut(float t);

}  // namespace eng::ease
