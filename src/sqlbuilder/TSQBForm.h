#pragma once

#include "sqlbuilder/model/SqbFileContent.h"
#include "sqlbuilder/model/SqbModel.h"
#include "sqlbuilder/model/SqbSession.h"

#include <QDialog>
#include <QMap>

class QAction;
class QPlainTextEdit;
class QSplitter;
class QTabWidget;
class QTableView;
class QToolBar;

namespace vq {

class Dialogs;
class Messages;
class SqbTableList;
class TSQBArea;
class TSQBEngine;
class TSQBGrid;

// The builder window "Construtor SQL": the tool bar, the model area with the table list at its
// right, and the pages "Colunas", "SQL" and "Resultados" below. It owns the model for one run
// of the builder and works on the binding it is given (which outlives it). Messages and file
// dialogs go through the services given; every public operation is one tool bar command and
// can be called directly.
class TSQBForm : public QDialog
{
    Q_OBJECT

public:
    enum class Tool {
        SelectDatabase, // "Selecionar o Banco"
        NewModel,       // "Modelo Novo"
        OpenModel,      // "Abrir Modelo"
        SaveModel,      // "Salvar Modelo"
        ShowPages,      // "Exibir Guias"
        ShowTables,     // "Exibir Tabelas"
        GenerateSql,    // "Gerar SQL"
        RunSql,         // "Executar SQL"
        Ok,             // "OK"
        Cancel,         // "Cancelar"
        SaveResults,    // "Save Results", hidden
    };

    TSQBForm(TSQBEngine &engine, Messages &messages, Dialogs &dialogs, QWidget *parent = nullptr);
    ~TSQBForm() override;

    SqbModel &model() { return m_model; }
    SqbSession &session() { return m_session; }
    QAction *toolAction(Tool tool) const { return m_tools.value(tool); }
    SqbTableList *tableList() const { return m_tableList; }
    TSQBArea *area() const { return m_area; }
    TSQBGrid *grid() const { return m_grid; }
    QTabWidget *pages() const { return m_pages; }
    QPlainTextEdit *memoSql() const { return m_memoSql; }
    QTableView *resultGrid() const { return m_resultGrid; }

    // The SQL page's text as lines (none when it is empty).
    QStringList sqlLines() const;

    // Which of "Selecionar o Banco", "Abrir Modelo", "Salvar Modelo" and "Executar SQL" show.
    void setButtonsShown(bool selectDatabase, bool openModel, bool saveModel, bool runQuery);

    // Lists the binding's tables into the table list and captions the window; a database
    // that cannot be listed leaves the list with whatever was loaded.
    void loadDatabase();
    // Asks for a database with the choice dialog and applies it when confirmed.
    void chooseDatabase();
    // A confirmed database choice: a new, empty model on that database.
    void applyDatabaseChoice(const QString &databaseName, bool showSystemTables);
    // A table dropped on the model area at position (area coordinates).
    void placeTable(const QString &tableName, QPoint position);
    // Edits a link's operator and join type in the options dialog.
    void editLinkOptions(int index);

    void generateSql();
    void runQuery();
    void saveResults();
    void newModel();
    void openModel();
    void saveModel();
    // Reads a model file into the builder; a file that is not a model or is damaged is
    // refused with a message and changes nothing. Returns whether it was read.
    bool openModelFile(const QString &path);
    bool saveModelFile(const QString &path);

    // The window's placement and layout as model files keep them.
    SqbFileContent::Window placement() const;
    // A placement larger than the screen or off it is brought whole onto the screen.
    void applyPlacement(const SqbFileContent::Window &window);

private:
    QRect onScreen(QRect placement) const;
    QAction *addTool(Tool tool, const QString &hint, int icon);
    void showDatabase();
    void rememberSplitSizes();

    TSQBEngine &m_engine;
    Messages &m_messages;
    Dialogs &m_dialogs;
    SqbModel m_model;
    SqbSession m_session;
    QMap<Tool, QAction *> m_tools;
    QToolBar *m_toolBar;
    QSplitter *m_topSplit;
    QSplitter *m_pageSplit;
    SqbTableList *m_tableList;
    TSQBArea *m_area;
    QTabWidget *m_pages;
    TSQBGrid *m_grid;
    QPlainTextEdit *m_memoSql;
    QTableView *m_resultGrid;
    int m_tablesWidth = 150;
    int m_pagesHeight = 180;
};

} // namespace vq
