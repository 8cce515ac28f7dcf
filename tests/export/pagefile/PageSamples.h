#pragma once

#include "engine/page/Page.h"

#include <QLoggingCategory>
#include <QString>

#include <vector>

namespace vq {

// One page item of every kind and variety the page file must keep, by name.
struct SampleItem
{
    const char *name;
    PageItem item;
};
std::vector<SampleItem> sampleItems();

// A page holding every sample item, numbered `number`.
Page samplePage(int number = 1);

// A page of a long list: 50 lines of four texts over a rule, as a list report prints them.
Page listPage(int number);

// The first way `actual` differs from `expected`, exactly (no rounding); empty when it does
// not. Page has no equality of its own that compares pictures and textures by their pixels.
QString pageDifference(const Page &expected, const Page &actual);

// Silences Qt's warnings while it lives: damaged data makes qUncompress warn at every try.
class QuietWarnings
{
public:
    QuietWarnings() { QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false")); }
    ~QuietWarnings() { QLoggingCategory::setFilterRules(QString()); }
    QuietWarnings(const QuietWarnings &) = delete;
    QuietWarnings &operator=(const QuietWarnings &) = delete;
};

} // namespace vq
