/*
 * Moves another page's items onto the end of this one, emptying the other page.
 */
#include "engine/page/Page.h"

#include <iterator>

namespace vq {

void Page::append(Page &&other)
{
    m_items.insert(m_items.end(), std::make_move_iterator(other.m_items.begin()),
                   std::make_move_iterator(other.m_items.end()));
    other.m_items.clear();
}

} // namespace vq
