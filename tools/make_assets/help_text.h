#pragma once
// The text of Photavo.hlp, the game's help file, in our plain-text topic
// format: "@topic <number> <title>" starts a topic, "@see <number>" links.
#include <string>

namespace merlonia::assets {

std::string helpText();

} // namespace merlonia::assets
