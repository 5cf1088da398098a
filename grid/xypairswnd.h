#pragma once
// The object that the class procedure attaches to every "CXYPairs" window. It deletes
// itself after the window's last message. It has no runtime class of its own: it answers
// "CXYPairs".

#include "grid/xypairs.h"

class CXYPairsWnd : public CXYPairs
{
public:
    CXYPairsWnd();
    ~CXYPairsWnd() override;

protected:
    BOOL OnNcCreate(LPCREATESTRUCT lpCreateStruct);
    void PostNcDestroy() override;

    DECLARE_MESSAGE_MAP()
};
