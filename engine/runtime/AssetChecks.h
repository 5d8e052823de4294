#pragma once
// Whole-asset checks the scene checker runs besides scenes and templates.
#include <string>
#include <vector>

namespace engine {

// The build's manifest.json: an object of "images" and "audio", each entry an
// object whose "file" stays inside the asset roots and exists; its other keys
// (image sizes, sound lengths) are sane numbers.
std::vector<std::string> CheckManifest();

}  // namespace engine
