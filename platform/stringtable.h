#pragma once
// String resources by id. The application registers its string table at start-up; the framework's
// own strings (untitled document, file filter, failure messages) are built into the layer.

#include "platform/types.h"

#include <cstddef>
#include <string>

struct STRINGTABLE_ENTRY
{
    UINT nID;
    const char *lpszText;
};

// Registers every string of a table under its id; the table must live for the whole run.
void AfxRegisterStringTable(const STRINGTABLE_ENTRY *pEntries, std::size_t nCount);
template<std::size_t N> void AfxRegisterStringTable(const STRINGTABLE_ENTRY (&entries)[N])
{
    AfxRegisterStringTable(entries, N);
}

// The string of an id: the registered one, else the framework's own, else empty.
std::string AfxLoadString(UINT nID);

// The text of a format string with "%1" replaced by an argument (the framework's messages
// that name a file).
std::string AfxFormatString1(UINT nIDS, const std::string &arg);
