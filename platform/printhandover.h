#pragma once
// The end of a print job: the painter ends, and the job goes to its printer or file. Qt hands
// a job for a CUPS queue over at that moment and keeps the print system's answer to itself;
// a queue that refuses jobs (cupsreject) would otherwise drop the job without a word.

class QPainter;
class QPrinter;

// Ends the painter on the printer; false when the job did not reach its destination (the
// file could not be written, or the print system refused the job).
bool AfxEndPrintJob(QPainter &painter, QPrinter &printer);
