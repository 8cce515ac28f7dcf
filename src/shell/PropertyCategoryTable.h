#pragma once

namespace vq {

class PropertyCategories;

// The property window's categories: "Drag, Drop and Docking", "Help and Hints", "Layout",
// "Linkage", "Locale", "Input" and "Visual".
void registerPropertyCategories(PropertyCategories &categories);

} // namespace vq
