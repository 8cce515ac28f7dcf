#pragma once

#include "kernel/Font.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vq {

class Dialogs;
class Messages;
class TKorvaLabel;
class TVQReport;

// "Propriedades do Relatório": paper, orientation, margins, columns, font, unit and the
// first-page-header and last-page-footer options of a report. Created once and reused; it
// reads the report each time it opens and writes it only when OK passes validation, so Cancel
// leaves the report exactly as it was. Lengths are shown and typed in the report's unit as it
// was when the dialog opened, with the locale's decimal separator.
class TdlgReportProps : public QDialog
{
    Q_OBJECT

public:
    // messages shows validation failures; dialogs asks for the font. Both must outlive this.
    TdlgReportProps(Messages &messages, Dialogs &dialogs, QWidget *parent = nullptr);

    // Loads the report, shows the dialog and returns true when it closed with OK (the report
    // then holds the new settings).
    bool execute(TVQReport &report);

    // The steps execute() takes, for tests: fill the fields from the report; check the fields
    // (throws VortiqError with the first failure's message) and store them into the report.
    void load(TVQReport &report);
    void validateAndStore();

    QComboBox *paperBox() const { return m_paper; }
    QLineEdit *widthField() const { return m_width; }
    QLineEdit *lengthField() const { return m_length; }
    QComboBox *orientationBox() const { return m_orientation; }
    QLineEdit *topField() const { return m_top; }
    QLineEdit *bottomField() const { return m_bottom; }
    QLineEdit *leftField() const { return m_left; }
    QLineEdit *rightField() const { return m_right; }
    QLineEdit *columnSpaceField() const { return m_columnSpace; }
    QSpinBox *columnsBox() const { return m_columns; }
    QComboBox *unitBox() const { return m_units; }
    QCheckBox *firstPageHeaderBox() const { return m_firstPageHeader; }
    QCheckBox *lastPageFooterBox() const { return m_lastPageFooter; }
    QLabel *fontSample() const { return m_sample; }
    const Font &sampleFont() const { return m_font; }
    QTabWidget *tabs() const { return m_tabs; }

    // Opens the font dialog on the sample's font; a chosen font becomes the sample's.
    void changeFont();

    void accept() override;

private:
    void paperChosen(int index);
    void setCustomFields(bool custom);
    void showSample();
    QString formatLength(double value) const;

    Messages &m_messages;
    Dialogs &m_dialogs;
    TVQReport *m_report = nullptr;
    Font m_font;

    TKorvaLabel *m_caption;
    QTabWidget *m_tabs;
    QComboBox *m_paper;
    QLabel *m_widthLabel;
    QLineEdit *m_width;
    QLabel *m_lengthLabel;
    QLineEdit *m_length;
    QComboBox *m_orientation;
    QLineEdit *m_top;
    QLineEdit *m_bottom;
    QLineEdit *m_left;
    QLineEdit *m_right;
    QLineEdit *m_columnSpace;
    QSpinBox *m_columns;
    QLabel *m_sample;
    QComboBox *m_units;
    QCheckBox *m_firstPageHeader;
    QCheckBox *m_lastPageFooter;
};

} // namespace vq
