#include "engine/page/Page.h"

namespace vq {

void Page::append(const Page &other)
{
    m_items.insert(m_items.end(), other.m_items.begin(), other.m_items.end());
}

} // namespace vq
