#pragma once
// The kit's message boxes, kept behind one small pair of functions. Tests answer them
// through GWSetMessageBoxAnswerer, so that no box ever waits for a person.

#include <QString>
#include <functional>

// Asks a Yes/No/Cancel question; returns IDYES, IDNO or IDCANCEL.
int GWAskYesNoCancel(const QString &text);
// Reports a failure with an OK button.
void GWShowError(const QString &text);

// Replaces the boxes by a function that receives each text and returns the answer (IDOK for
// a report); an empty function restores the real boxes.
using GWMessageBoxAnswerer = std::function<int(const QString &text)>;
void GWSetMessageBoxAnswerer(GWMessageBoxAnswerer answerer);
