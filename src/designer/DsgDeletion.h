#pragma once

namespace vq {

class Control;
class TDsgEngine;

// Deleting the selected elements (never the root), refused as a whole when a selected element
// or one of its direct children is locked against deletion.
class DsgDeletion
{
public:
    explicit DsgDeletion(TDsgEngine &engine) : m_engine(engine) {}

    // Throws EDesigner naming the element when exactly one is locked, or the message for
    // several; nothing is deleted then.
    void deleteSelection();

    // Whether the element or one of its direct children has any of the locks in `flags`.
    static bool lockedWithChildren(const Control *element, int flags);

private:
    TDsgEngine &m_engine;
};

} // namespace vq
