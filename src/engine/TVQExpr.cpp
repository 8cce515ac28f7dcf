#include "engine/TVQExpr.h"

namespace vq {

TVQExpr::TVQExpr(Component *owner) : TVQCustomLabel(owner) {}

const ClassInfo &TVQExpr::staticClassInfo()
{
    static const ClassInfo info = [] {
        const auto p = [](const char *name) { return labelProperty(QString::fromLatin1(name)); };
        return ClassInfo(
            QStringLiteral("TVQExpr"), &TVQCustomLabel::staticClassInfo(),
            createOwned<TVQExpr>,
            {p("Alignment"), p("AlignToBand"), p("AutoSize"), p("AutoStretch"), p("BiDiMode"),
             p("ParentBiDiMode"), p("Font"), p("Color"),
             published(QStringLiteral("Master"), PropertyKind::Reference, &TVQExpr::master,
                       &TVQExpr::setMaster),
             p("OnPrint"), p("ParentFont"),
             published(QStringLiteral("ResetAfterPrint"), PropertyKind::Boolean,
                       &TVQExpr::resetAfterPrint, &TVQExpr::setResetAfterPrint),
             p("Transparent"), p("WordWrap"),
             published(QStringLiteral("Expression"), PropertyKind::String, &TVQExpr::expression,
                       &TVQExpr::setExpression),
             published(QStringLiteral("Mask"), PropertyKind::String, &TVQExpr::mask,
                       &TVQExpr::setMask)});
    }();
    return info;
}

void TVQExpr::setExpression(const QString &value)
{
    if (value == m_expression)
        return;
    m_expression = value;
    textChanged();
}

QString TVQExpr::designText() const
{
    return m_expression.isEmpty() ? QStringLiteral("(none)") : m_expression;
}

} // namespace vq
