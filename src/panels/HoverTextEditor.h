#pragma once

#include "document/RunServices.h"

#include <QObject>

class Document;
class Prompts;
class QPushButton;

/// The hovertext button: edits the hover text of the selected component or text.
class HoverTextEditor : public QObject
{
    Q_OBJECT

public:
    /// `button` opens the text box; each hover text's page is written to the run's folder.
    HoverTextEditor(Document &document, Prompts &prompts, QPushButton *button, const RunPlaces &places,
                    LogFunction log, QObject *parent = nullptr);

    /// Opens the text box on the selection's hover text and stores a non-empty result,
    /// with "&" typed for the code sign.
    void editSelection();

private:
    Document &m_document;
    Prompts &m_prompts;
    const RunPlaces &m_places;
    LogFunction m_log;
};
