#pragma once

namespace cardlib {

// How long a refused card or block takes to fly back to its place.
constexpr int FlyBackMs = 200;
// Interval between frames of a fly-back.
constexpr int FlightFrameMs = 16;

}  // namespace cardlib
