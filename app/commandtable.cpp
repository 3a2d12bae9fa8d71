#include "app/commandtable.h"

#include "platform/commandids.h"

const std::vector<CommandInfo> &commandInfos()
{
    static const std::vector<CommandInfo> infos = {
        {ID_FILE_NEW, "新建(&N)\tCtrl+N", "建立一个新的词库\n新建"},
        {ID_FILE_OPEN, "打开(&O)...\tCtrl+O", "打开一个已有的词库\n打开"},
        {ID_FILE_SAVE, "保存(&S)\tCtrl+S", "保存当前的词库\n保存"},
        {ID_FILE_SAVE_AS, "另存为(&A)...", "用新的文件名保存当前的词库\n另存为"},
        {ID_FILE_IMPORT_WORDS, "导入单词(&I)...", "从 CSV、TSV 或单词表文件导入单词\n导入单词"},
        {ID_FILE_EXPORT_WORDS, "导出单词(&E)...", "把词库或选中的单词导出为 CSV 或 TSV 文件\n导出单词"},
        {ID_FILE_PRINT, "打印(&P)...\tCtrl+P", "打印当前的词库\n打印"},
        {ID_FILE_PRINT_PREVIEW, "打印预览(&V)", "显示整页的打印效果\n打印预览"},
        {ID_FILE_PRINT_SETUP, "打印设置(&R)...", "选择打印机和打印选项\n打印设置"},
        {ID_FILE_PAGE_SETUP, "页面设置...", "改变打印选项\n页面设置"},
        {ID_APP_EXIT, "退出(&X)", "退出程序，并提示保存词库\n退出"},
        {ID_FILE_MRU_FILE1, "最近文件", "打开这个词库\n最近文件"},
        {ID_EDIT_CUT, "剪切单词(&T)\tCtrl+X", "剪切被选单词并将其置于剪贴板上\n剪切单词"},
        {ID_EDIT_COPY, "复制单词(&C)\tCtrl+C", "复制被选单词并将其置于剪贴板上\n复制单词"},
        {ID_EDIT_PASTE, "粘贴单词(&P)\tCtrl+V", "插入剪贴板中的单词\n粘贴单词"},
        {ID_WORD_DELETE, "删除单词(&D)\tCtrl+Del", "删除选中的单词\n删除单词"},
        {ID_WORD_ADD, "添加新单词(&A)\tCtrl+A", "在词库末尾添加一个新单词\n添加新单词"},
        {ID_WORD_INSERT, "插入新单词(&I)\tCtrl+I", "在当前单词后面插入一个新单词\n插入新单词"},
        {ID_EDIT_SELECT_ALL, "全选", "选中词库中的全部单词\n全选"},
        {ID_FIND_TEXT, "查找文字\tCtrl+F", "在词库中查找和替换文字\n查找文字"},
        {ID_FIND_WORD, "查找单词", "按单词、音标、词义和课号查找\n查找单词"},
        {ID_FIND_NEXT, "查找下一个\tF3", "向下查找上次查找的文字\n查找下一个"},
        {ID_FIND_PREVIOUS, "查找上一个\tShift+F3", "向上查找上次查找的文字\n查找上一个"},
        {ID_LIBRARY_INFO, "词库信息", "查看或编辑词库信息\n词库信息"},
        {ID_VIEW_TOOLBAR, "工具栏(&T)", "显示或隐藏工具栏\n工具栏"},
        {ID_VIEW_STATUS_BAR, "状态栏(&S)", "显示或隐藏状态栏\n状态栏"},
        {ID_HELP_USAGE, "使用说明(&U)...", "阅读程序的使用说明\n使用说明"},
        {ID_HELP_HOMEPAGE, "主页(&H)", "访问 Lexicarium 的主页\n主页"},
        {ID_HELP_EMAIL, "电子邮箱(&M)", "给 Lexicarium 的作者写信\n电子邮箱"},
        {ID_APP_ABOUT, "关于 Lexicarium(&A)...", "显示程序的版本和版权信息\n关于"},
        {ID_QUICK_FIND, "", "输入单词快速查找\n查找单词"},
        {ID_GOTO_WORD, "转到", "转到该单词处\n转到"},
        {ID_NEXT_PANE, "", "切换到下一个窗格\n下一窗格"},
        {ID_PREV_PANE, "", "切换到上一个窗格\n上一窗格"},
        {ID_EDIT_UNDO, "撤销(&U)\tCtrl+Z", "撤销上一步对词库的更改\n撤销"},
        {ID_EDIT_REDO, "重做(&R)\tCtrl+Y", "重做刚才撤销的更改\n重做"},
    };
    return infos;
}

const CommandInfo *findCommand(int id)
{
    for (const CommandInfo &info : commandInfos()) {
        if (info.id == id)
            return &info;
    }
    return nullptr;
}

const std::vector<Accelerator> &accelerators()
{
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
