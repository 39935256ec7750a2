#pragma once
// What the classes of the run services library share.
namespace orv::dravun {

// The title of a box that has no title of its own.
inline constexpr const char* kTituloAplicacion = "Dravun";

}  // namespace orv::dravun
