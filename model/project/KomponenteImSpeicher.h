#pragma once
// The kind a component that an opening took in memory carries instead of its own when its
// name is not free (a library project's names never are): no save lists it, nor writes
// the project's link to it.
inline constexpr int kNieGelistet = -1;
