#pragma once
// The printing-status box: shown while a job prints, it names the document, the printer and
// the page under way. One page prints in a moment, so the box offers no Cancel.

#include <memory>
#include <string>

class QLabel;
class QWidget;

class PrintStatusBox
{
public:
    // Shows the box over the parent (none: on its own) and paints it at once.
    PrintStatusBox(QWidget *pParent, const std::string &document, const std::string &printer);
    // The box goes with the object.
    ~PrintStatusBox();
    PrintStatusBox(const PrintStatusBox &) = delete;
    PrintStatusBox &operator=(const PrintStatusBox &) = delete;

    void SetPage(unsigned page);

private:
    struct Box;
    std::unique_ptr<Box> m_box;
};
