/*
 * Looks up string resources by id. Registered entries go into the shared resource registry under
 * the STRINGTABLE_ENTRY type, and AfxLoadString checks there before the built-in framework table,
 * so an application entry with the same id overrides the built-in text.
 */
#include "platform/stringtable.h"

#include "platform/commandids.h"
#include "platform/resources.h"

namespace {
const STRINGTABLE_ENTRY frameworkStrings[] = {
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_ALLFILTER, "All Files (*.*)"},
    {AFX_IDS_OPENFILE, "Open"},
    {AFX_IDS_SAVEFILE, "Save As"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {AFX_IDP_FAILED_TO_OPEN_DOC, "Cannot open the file %1."},
    {AFX_IDP_FAILED_TO_SAVE_DOC, "Cannot create the file %1."},
    {AFX_IDP_PARSE_REAL, "Please enter a number."},
    {AFX_IDP_UNREG_DONE,
        "System registry entries have been removed and the INI file (if any) was deleted."},
    {AFX_IDP_UNREG_FAILURE, "Not all of the system registry entries (or INI file) were removed."},
};
} // namespace

void AfxRegisterStringTable(const STRINGTABLE_ENTRY *pEntries, std::size_t nCount)
{
    for (std::size_t i = 0; i < nCount; ++i)
        AfxRegisterResource(pEntries[i].nID, &pEntries[i]);
}

std::string AfxLoadString(UINT nID)
{
    if (const STRINGTABLE_ENTRY *entry = AfxFindResource<STRINGTABLE_ENTRY>(nID))
        return entry->lpszText;
    for (const STRINGTABLE_ENTRY &entry : frameworkStrings)
        if (entry.nID == nID)
            return entry.lpszText;
    return {};
}

std::string AfxFormatString1(UINT nIDS, const std::string &arg)
{
    std::string text = AfxLoadString(nIDS);
    // Only the first "%1" is replaced: "Cannot open the file %1." with "a.txt" gives "Cannot open
    // the file a.txt.", and a text without "%1" comes back unchanged.
    const std::string::size_type at = text.find("%1");
    if (at != std::string::npos)
        text.replace(at, 2, arg);
    return text;
}
