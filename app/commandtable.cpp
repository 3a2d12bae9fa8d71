/*
 * Holds the static data behind the command actions: for each command id its menu text and prompt,
 * and separately the key sequences bound to ids. Both tables are function-local statics, built
 * once on the first call and alive to the end of the program, so the references and pointers
 * handed out stay valid. The strings are only marked for translation here, under the context
 * "CommandTable". CommandActions translates them with that same context when it builds each
 * action.
 */
#include "app/commandtable.h"

#include <QtGlobal>

#include "platform/commandids.h"

const std::vector<CommandInfo> &commandInfos()
{
    // The key after a tab in a menu text is only for display; the keys that work come from
    // accelerators(), so a changed key must be changed in both tables. Each prompt is status-bar
    // text, a newline, then tooltip text. Entries with an empty text, such as the quick find and
    // the pane switches, have no menu label and nothing marked for translation.
    static const std::vector<CommandInfo> infos = {
        {ID_FILE_NEW, QT_TRANSLATE_NOOP("CommandTable", "新建(&N)\tCtrl+N"), QT_TRANSLATE_NOOP("CommandTable", "建立一个新的词库\n新建")},
        {ID_FILE_OPEN, QT_TRANSLATE_NOOP("CommandTable", "打开(&O)...\tCtrl+O"), QT_TRANSLATE_NOOP("CommandTable", "打开一个已有的词库\n打开")},
        {ID_FILE_SAVE, QT_TRANSLATE_NOOP("CommandTable", "保存(&S)\tCtrl+S"), QT_TRANSLATE_NOOP("CommandTable", "保存当前的词库\n保存")},
        {ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("CommandTable", "另存为(&A)..."), QT_TRANSLATE_NOOP("CommandTable", "用新的文件名保存当前的词库\n另存为")},
        {ID_FILE_IMPORT_WORDS, QT_TRANSLATE_NOOP("CommandTable", "导入单词(&I)..."), QT_TRANSLATE_NOOP("CommandTable", "从 CSV、TSV 或单词表文件导入单词\n导入单词")},
        {ID_FILE_EXPORT_WORDS, QT_TRANSLATE_NOOP("CommandTable", "导出单词(&E)..."), QT_TRANSLATE_NOOP("CommandTable", "把词库或选中的单词导出为 CSV 或 TSV 文件\n导出单词")},
        {ID_FILE_PRINT, QT_TRANSLATE_NOOP("CommandTable", "打印(&P)...\tCtrl+P"), QT_TRANSLATE_NOOP("CommandTable", "打印当前的词库\n打印")},
        {ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("CommandTable", "打印预览(&V)"), QT_TRANSLATE_NOOP("CommandTable", "显示整页的打印效果\n打印预览")},
        {ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("CommandTable", "打印设置(&R)..."), QT_TRANSLATE_NOOP("CommandTable", "选择打印机和打印选项\n打印设置")},
        {ID_FILE_PAGE_SETUP, QT_TRANSLATE_NOOP("CommandTable", "页面设置..."), QT_TRANSLATE_NOOP("CommandTable", "改变打印选项\n页面设置")},
        {ID_APP_EXIT, QT_TRANSLATE_NOOP("CommandTable", "退出(&X)"), QT_TRANSLATE_NOOP("CommandTable", "退出程序，并提示保存词库\n退出")},
        {ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("CommandTable", "最近文件"), QT_TRANSLATE_NOOP("CommandTable", "打开这个词库\n最近文件")},
        {ID_EDIT_CUT, QT_TRANSLATE_NOOP("CommandTable", "剪切单词(&T)\tCtrl+X"), QT_TRANSLATE_NOOP("CommandTable", "剪切被选单词并将其置于剪贴板上\n剪切单词")},
        {ID_EDIT_COPY, QT_TRANSLATE_NOOP("CommandTable", "复制单词(&C)\tCtrl+C"), QT_TRANSLATE_NOOP("CommandTable", "复制被选单词并将其置于剪贴板上\n复制单词")},
        {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("CommandTable", "粘贴单词(&P)\tCtrl+V"), QT_TRANSLATE_NOOP("CommandTable", "插入剪贴板中的单词\n粘贴单词")},
        {ID_WORD_DELETE, QT_TRANSLATE_NOOP("CommandTable", "删除单词(&D)\tCtrl+Del"), QT_TRANSLATE_NOOP("CommandTable", "删除选中的单词\n删除单词")},
        {ID_WORD_ADD, QT_TRANSLATE_NOOP("CommandTable", "添加新单词(&A)\tCtrl+A"), QT_TRANSLATE_NOOP("CommandTable", "在词库末尾添加一个新单词\n添加新单词")},
        {ID_WORD_INSERT, QT_TRANSLATE_NOOP("CommandTable", "插入新单词(&I)\tCtrl+I"), QT_TRANSLATE_NOOP("CommandTable", "在当前单词后面插入一个新单词\n插入新单词")},
        {ID_EDIT_SELECT_ALL, QT_TRANSLATE_NOOP("CommandTable", "全选"), QT_TRANSLATE_NOOP("CommandTable", "选中词库中的全部单词\n全选")},
        {ID_FIND_TEXT, QT_TRANSLATE_NOOP("CommandTable", "查找文字\tCtrl+F"), QT_TRANSLATE_NOOP("CommandTable", "在词库中查找和替换文字\n查找文字")},
        {ID_FIND_WORD, QT_TRANSLATE_NOOP("CommandTable", "查找单词"), QT_TRANSLATE_NOOP("CommandTable", "按单词、音标、词义和课号查找\n查找单词")},
        {ID_FIND_NEXT, QT_TRANSLATE_NOOP("CommandTable", "查找下一个\tF3"), QT_TRANSLATE_NOOP("CommandTable", "向下查找上次查找的文字\n查找下一个")},
        {ID_FIND_PREVIOUS, QT_TRANSLATE_NOOP("CommandTable", "查找上一个\tShift+F3"), QT_TRANSLATE_NOOP("CommandTable", "向上查找上次查找的文字\n查找上一个")},
        {ID_LIBRARY_INFO, QT_TRANSLATE_NOOP("CommandTable", "词库信息"), QT_TRANSLATE_NOOP("CommandTable", "查看或编辑词库信息\n词库信息")},
        {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("CommandTable", "工具栏(&T)"), QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏工具栏\n工具栏")},
        {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("CommandTable", "状态栏(&S)"), QT_TRANSLATE_NOOP("CommandTable", "显示或隐藏状态栏\n状态栏")},
        {ID_HELP_USAGE, QT_TRANSLATE_NOOP("CommandTable", "使用说明(&U)..."), QT_TRANSLATE_NOOP("CommandTable", "阅读程序的使用说明\n使用说明")},
        {ID_HELP_HOMEPAGE, QT_TRANSLATE_NOOP("CommandTable", "主页(&H)"), QT_TRANSLATE_NOOP("CommandTable", "访问 Lexicarium 的主页\n主页")},
        {ID_HELP_EMAIL, QT_TRANSLATE_NOOP("CommandTable", "电子邮箱(&M)"), QT_TRANSLATE_NOOP("CommandTable", "给 Lexicarium 的作者写信\n电子邮箱")},
        {ID_APP_ABOUT, QT_TRANSLATE_NOOP("CommandTable", "关于 Lexicarium(&A)..."), QT_TRANSLATE_NOOP("CommandTable", "显示程序的版本和版权信息\n关于")},
        {ID_QUICK_FIND, "", QT_TRANSLATE_NOOP("CommandTable", "输入单词快速查找\n查找单词")},
        {ID_GOTO_WORD, QT_TRANSLATE_NOOP("CommandTable", "转到"), QT_TRANSLATE_NOOP("CommandTable", "转到该单词处\n转到")},
        {ID_NEXT_PANE, "", QT_TRANSLATE_NOOP("CommandTable", "切换到下一个窗格\n下一窗格")},
        {ID_PREV_PANE, "", QT_TRANSLATE_NOOP("CommandTable", "切换到上一个窗格\n上一窗格")},
        {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("CommandTable", "撤销(&U)\tCtrl+Z"), QT_TRANSLATE_NOOP("CommandTable", "撤销上一步对词库的更改\n撤销")},
        {ID_EDIT_REDO, QT_TRANSLATE_NOOP("CommandTable", "重做(&R)\tCtrl+Y"), QT_TRANSLATE_NOOP("CommandTable", "重做刚才撤销的更改\n重做")},
    };
    return infos;
}

const CommandInfo *findCommand(int id)
{
    // Linear scan over the table. With a duplicate id the first entry wins, and an id not in the
    // table gives null.
    for (const CommandInfo &info : commandInfos()) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

const std::vector<Accelerator> &accelerators()
{
    // Written in QKeySequence's portable format, so they parse the same whatever the user's
    // locale. Several ids are bound twice, such as Cut to Ctrl+X and Shift+Del, and Undo to
    // Alt+Backspace and Ctrl+Z. CommandActions appends the keys in this order, so the first listed
    // for an id comes first in its shortcuts. Ctrl+A goes to adding a word, and select-all has no
    // key.
    static const std::vector<Accelerator> table = {
        {"Ctrl+A", ID_WORD_ADD},       {"Ctrl+C", ID_EDIT_COPY},
        {"Ctrl+F", ID_FIND_TEXT},      {"Ctrl+I", ID_WORD_INSERT},
        {"Ctrl+N", ID_FILE_NEW},       {"Ctrl+O", ID_FILE_OPEN},
        {"Ctrl+P", ID_FILE_PRINT},     {"Ctrl+S", ID_FILE_SAVE},
        {"Ctrl+V", ID_EDIT_PASTE},     {"Ctrl+X", ID_EDIT_CUT},
        {"Ctrl+Del", ID_WORD_DELETE},  {"Shift+Del", ID_EDIT_CUT},
        {"Ctrl+Ins", ID_EDIT_COPY},    {"Shift+Ins", ID_EDIT_PASTE},
        {"F3", ID_FIND_NEXT},          {"Shift+F3", ID_FIND_PREVIOUS},
        {"F6", ID_NEXT_PANE},          {"Shift+F6", ID_PREV_PANE},
        {"Alt+Backspace", ID_EDIT_UNDO}, {"Ctrl+Z", ID_EDIT_UNDO},
        {"Ctrl+Y", ID_EDIT_REDO},      {"Ctrl+Shift+Z", ID_EDIT_REDO},
    };
    return table;
}
