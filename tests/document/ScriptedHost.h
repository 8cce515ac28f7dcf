/*
 * Implements the document host interface for tests, putting answers and records where a real frame
 * would act. Messages go to ScriptedMessages, and the palette class comes from the palette field
 * when it is set. Saves, zoom syncs, element and data changes and destruction are counted or
 * logged in calls, so tests can assert which host callbacks a document made.
 */
#pragma once

#include "ScriptedMessages.h"
#include "document/DocumentHost.h"
#include "document/DocumentRunState.h"
#include "document/TfrmDoc.h"

#include <QMenu>

#include <functional>

// A frame stand-in for document tests: scripted message boxes, a palette slot and recorded
// calls.
class ScriptedHost : public vq::DocumentHost
{
public:
    vq::ScriptedMessages scriptedMessages;
    vq::DocumentRunState state;
    QMenu menu;
    const vq::ClassInfo *palette = nullptr;
    int paletteResets = 0;
    int saves = 0;
    // Returns false by default, as if the save dialog were cancelled; tests replace it to choose
    // the outcome.
    std::function<bool(vq::TfrmDoc &)> saveAs = [](vq::TfrmDoc &) { return false; };
    QStringList calls;

    vq::Messages &messages() override { return scriptedMessages; }
    vq::DocumentRunState &documentState() override { return state; }
    QMenu *contextMenu() override { return &menu; }
    const vq::ClassInfo *paletteClass(const vq::ClassInfo *current) override
    {
        // With no palette class set, the current class is handed back unchanged.
        return palette ? palette : current;
    }
    void resetPalette() override
    {
        palette = nullptr;
        ++paletteResets;
    }
    void saveDocument(vq::TfrmDoc &) override { ++saves; }
    bool saveDocumentAs(vq::TfrmDoc &doc) override { return saveAs(doc); }
    void syncZoomCombo(bool clear) override { calls << (clear ? "zoom clear" : "zoom"); }
    void documentElementsChanged(vq::TfrmDoc &) override { calls << "elements"; }
    void documentDestroyed(vq::TfrmDoc &) override { calls << "destroyed"; }
    void documentDataChanged(vq::TfrmDoc &, vq::dbe::DataSet *data) override
    {
        chartData = data;
        calls << "data";
    }
    vq::dbe::DataSet *chartData = nullptr;
};
