#pragma once

#include <QWidget>

class QComboBox;
class QFrame;

namespace vq {

class DocumentView;
class TKorvaLabel;

// The property window: one for the whole run, staying on top of the frame, with the
// "Object Inspector" strip on its left edge, the element list on top and the property grid
// below. Its close box only hides it.
class TfrmProps : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmProps(QWidget *parent = nullptr);

    // The document window the property window shows (the one activated last); not owned.
    DocumentView *document() const { return m_document; }
    void setDocument(DocumentView *document);

    TKorvaLabel *captionStrip() const { return m_strip; }
    QComboBox *objectList() const { return m_objectList; }

private:
    DocumentView *m_document = nullptr;
    TKorvaLabel *m_strip;
    QComboBox *m_objectList;
    QFrame *m_grid;
};

} // namespace vq
