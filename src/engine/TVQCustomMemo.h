#pragma once

#include "engine/TVQCustomLabel.h"
#include "kernel/StringList.h"

namespace vq {

// A text element that prints lines instead of a caption (memos and expression memos). The
// design surface shows the lines, or the component's name while there are none.
class TVQCustomMemo : public TVQCustomLabel
{
    Q_OBJECT

public:
    explicit TVQCustomMemo(Component *owner = nullptr);

    static const ClassInfo &staticClassInfo();
    const ClassInfo &classInfo() const override { return staticClassInfo(); }

    StringList *lines() { return &m_lines; }
    const StringList *constLines() const { return &m_lines; }

    QString designText() const override;

    static PropertyInfo linesProperty();

protected:
    // The lines, each printed from the start of a line.
    QString printText(const PrintContext &context) override;

private:
    StringList m_lines;
};

} // namespace vq
