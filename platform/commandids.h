#pragma once
// Identifiers that belong to the framework rather than to an application: its standard
// commands, the ids of its bars and the ids of its own strings. An application's resource
// tables use them beside ids of its own.

// Application and file commands.
#define ID_FILE_NEW 57600
#define ID_FILE_OPEN 57601
#define ID_FILE_SAVE 57603
#define ID_FILE_PRINT_SETUP 57606
#define ID_FILE_PRINT 57607
#define ID_FILE_PRINT_DIRECT 57608
#define ID_FILE_PRINT_PREVIEW 57609
#define ID_FILE_MRU_FILE1 57616
#define ID_FILE_MRU_FILE2 57617
#define ID_FILE_MRU_FILE3 57618
#define ID_FILE_MRU_FILE4 57619
#define ID_EDIT_CLEAR 57632
#define ID_EDIT_COPY 57634
#define ID_EDIT_CUT 57635
#define ID_EDIT_PASTE 57637
#define ID_EDIT_UNDO 57643
#define ID_APP_ABOUT 57664
#define ID_APP_EXIT 57665
#define ID_NEXT_PANE 57680
#define ID_PREV_PANE 57681

// Ids of the frame's bars.
#define AFX_IDW_TOOLBAR 59392
#define AFX_IDW_STATUS_BAR 59393
#define AFX_IDW_PANE_FIRST 59648 // the view that fills a frame's client area

// Strings. The application title is the application's; the others are the framework's own and live
// in the layer's string table (stringtable.cpp).
#define AFX_IDS_APP_TITLE 57344
#define AFX_IDS_UNTITLED 57345
#define AFX_IDS_ALLFILTER 57346
#define AFX_IDS_OPENFILE 57347
#define AFX_IDS_SAVEFILE 57348
#define AFX_IDP_FAILED_TO_CREATE_DOC 61700
#define AFX_IDP_FAILED_TO_OPEN_DOC 61701
#define AFX_IDP_FAILED_TO_SAVE_DOC 61702
#define AFX_IDP_PARSE_REAL 61713
#define AFX_IDP_UNREG_DONE 61730
#define AFX_IDP_UNREG_FAILURE 61731
