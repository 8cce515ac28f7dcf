#pragma once

namespace vq {

class DocumentView;

// What the frame's update rules read: the active document window (none when no document is
// active), the number of document windows and the property window's visibility.
struct RuleContext
{
    const DocumentView *activeDocument = nullptr;
    int documentCount = 0;
    bool propertiesVisible = false;
};

} // namespace vq
