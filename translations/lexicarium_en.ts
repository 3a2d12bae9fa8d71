<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>关于 Lexicarium</source>
        <translation>About Lexicarium</translation>
    </message>
    <message>
        <source>Lexicarium 1.0 版</source>
        <translation>Lexicarium version 1.0</translation>
    </message>
    <message>
        <source>邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>网站：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CFindTextDlg</name>
    <message>
        <source>向下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>向上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>区分大小写</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>全字匹配</source>
        <translation>Match whole word</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>查找文字</source>
        <translation>Find Text</translation>
    </message>
    <message>
        <source>查找内容：</source>
        <translation>Find what:</translation>
    </message>
    <message>
        <source>替换内容：</source>
        <translation>Replace with:</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find Next</translation>
    </message>
</context>
<context>
    <name>CFindWordDlg</name>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>查找单词</source>
        <translation>Find Word</translation>
    </message>
    <message>
        <source>单词：</source>
        <translation>Word:</translation>
    </message>
    <message>
        <source>音标：</source>
        <translation>Transcription:</translation>
    </message>
    <message>
        <source>词义：</source>
        <translation>Meaning:</translation>
    </message>
    <message>
        <source>课号：</source>
        <translation>Lesson:</translation>
    </message>
    <message>
        <source>替换为</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>查找下一个</source>
        <translation>Find Next</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>添加单词</source>
        <translation>Add Word</translation>
    </message>
    <message>
        <source>删除单词</source>
        <translation>Delete Word</translation>
    </message>
    <message>
        <source>编辑单词</source>
        <translation>Edit Word</translation>
    </message>
    <message>
        <source>全部关闭</source>
        <translation>Collapse All</translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation>Expand All</translation>
    </message>
    <message>
        <source>建立项目出错！</source>
        <translation>The item could not be created.</translation>
    </message>
    <message>
        <source>词库目录</source>
        <translation>Library contents</translation>
    </message>
</context>
<context>
    <name>CLexicariumView</name>
    <message>
        <source>%1中有 GBK 编码无法表示的字符，不能保存到词库中。原来的%1没有改变。</source>
        <translation>The %1 contains characters that GBK cannot represent, so it cannot be stored in the library. The %1 was left as it was.</translation>
    </message>
    <message>
        <source>音标中的字符“%1”没有对应的音标代码，不能保存到词库中。原来的音标没有改变。</source>
        <translation>The character “%1” in the transcription has no phonetic code, so it cannot be stored in the library. The transcription was left as it was.</translation>
    </message>
    <message>
        <source>数据无效！</source>
        <translation>Invalid data.</translation>
    </message>
    <message>
        <source>课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的课号没有改变。</source>
        <translation>Lesson %1 cannot be stored in a library file as it is; please choose another lesson number. The lesson number was left as it was.</translation>
    </message>
    <message>
        <source>%1中不能含有字符“$”，词库文件无法保存这个字符。原来的%1没有改变。</source>
        <translation>The %1 cannot contain the character “$”, which a library file cannot store. The %1 was left as it was.</translation>
    </message>
</context>
<context>
    <name>CLibInfoDlg</name>
    <message>
        <source>口令设置</source>
        <translation>Access Password</translation>
    </message>
    <message>
        <source>密码设置</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>两次输入的密码不相同！</source>
        <translation>The two passwords do not match.</translation>
    </message>
    <message>
        <source>词库信息编辑</source>
        <translation>Library Information</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>输入访问口令，编辑词库信息</source>
        <translation>Enter the access password to edit the library information</translation>
    </message>
    <message>
        <source>访问口令：</source>
        <translation>Access password:</translation>
    </message>
    <message>
        <source>确认口令：</source>
        <translation>Confirm password:</translation>
    </message>
    <message>
        <source>词库头信息</source>
        <translation>Library Header</translation>
    </message>
    <message>
        <source>词库格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>词库版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>词库加密：</source>
        <translation>Encryption:</translation>
    </message>
    <message>
        <source>词库分类：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>词库名称：</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>单词数量：</source>
        <translation>Words:</translation>
    </message>
    <message>
        <source>制作人信息</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>制作人员：</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>联系邮箱：</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>维护网站：</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>访问口令</source>
        <translation>Access password</translation>
    </message>
    <message>
        <source>确认口令</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>词库分类</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>词库名称</source>
        <translation>Library name</translation>
    </message>
    <message>
        <source>制作人员</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>联系邮箱</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>维护网站</source>
        <translation>Website</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>快捷工具条</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>查看(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>CPageSetupFontPage</name>
    <message>
        <source>页眉：</source>
        <translation>Header:</translation>
    </message>
    <message>
        <source>页脚：</source>
        <translation>Footer:</translation>
    </message>
    <message>
        <source>单词：</source>
        <translation>Word:</translation>
    </message>
    <message>
        <source>音标：</source>
        <translation>Transcription:</translation>
    </message>
    <message>
        <source>正文：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>CPageSetupPagePage</name>
    <message>
        <source>页眉页脚</source>
        <translation>Header and Footer</translation>
    </message>
    <message>
        <source>打印页眉</source>
        <translation>Print header</translation>
    </message>
    <message>
        <source>打印页脚</source>
        <translation>Print footer</translation>
    </message>
    <message>
        <source>双面打印，奇偶页显示位置不同</source>
        <translation>Two-sided: mirror on odd and even pages</translation>
    </message>
    <message>
        <source>单词项目</source>
        <translation>Entry Fields</translation>
    </message>
    <message>
        <source>打印序号</source>
        <translation>Print number</translation>
    </message>
    <message>
        <source>打印单词</source>
        <translation>Print word</translation>
    </message>
    <message>
        <source>打印音标</source>
        <translation>Print transcription</translation>
    </message>
    <message>
        <source>打印词义</source>
        <translation>Print meaning</translation>
    </message>
    <message>
        <source>打印课号</source>
        <translation>Print lesson</translation>
    </message>
    <message>
        <source>页眉</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Footer</translation>
    </message>
</context>
<context>
    <name>CPageSetupPaperPage</name>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>行距(单位：像素)</source>
        <translation>Line Spacing (pixels)</translation>
    </message>
    <message>
        <source>行距：</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>边距(单位：0.1 毫米，自纸边算起)</source>
        <translation>Margins (0.1 mm, from the paper’s edge)</translation>
    </message>
    <message>
        <source>左边：</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>右边：</source>
        <translation>Right:</translation>
    </message>
    <message>
        <source>上边：</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>下边：</source>
        <translation>Bottom:</translation>
    </message>
</context>
<context>
    <name>CPageSetupSheet</name>
    <message>
        <source>页面设置</source>
        <translation>Page Setup</translation>
    </message>
    <message>
        <source>纸张类型</source>
        <translation>Paper</translation>
    </message>
    <message>
        <source>版面控制</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>字体设置</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>恢复默认</source>
        <translation>Restore Defaults</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>新建(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>建立一个新的词库
新建</source>
        <translation>Create a new word library
New</translation>
    </message>
    <message>
        <source>打开(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>打开一个已有的词库
打开</source>
        <translation>Open an existing word library
Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>保存当前的词库
保存</source>
        <translation>Save the current word library
Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>用新的文件名保存当前的词库
另存为</source>
        <translation>Save the current word library under a new name
Save As</translation>
    </message>
    <message>
        <source>导入单词(&amp;I)...</source>
        <translation>&amp;Import Words...</translation>
    </message>
    <message>
        <source>从 CSV、TSV 或单词表文件导入单词
导入单词</source>
        <translation>Import words from a CSV, TSV or word list file
Import Words</translation>
    </message>
    <message>
        <source>导出单词(&amp;E)...</source>
        <translation>&amp;Export Words...</translation>
    </message>
    <message>
        <source>把词库或选中的单词导出为 CSV 或 TSV 文件
导出单词</source>
        <translation>Export the library or the selected words to a CSV or TSV file
Export Words</translation>
    </message>
    <message>
        <source>打印(&amp;P)...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <source>打印当前的词库
打印</source>
        <translation>Print the current word library
Print</translation>
    </message>
    <message>
        <source>打印预览(&amp;V)</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>显示整页的打印效果
打印预览</source>
        <translation>Show the printed pages
Print Preview</translation>
    </message>
    <message>
        <source>打印设置(&amp;R)...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>选择打印机和打印选项
打印设置</source>
        <translation>Choose a printer and its options
Print Setup</translation>
    </message>
    <message>
        <source>页面设置...</source>
        <translation>Page Set&amp;up...</translation>
    </message>
    <message>
        <source>改变打印选项
页面设置</source>
        <translation>Change the printing options
Page Setup</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>退出程序，并提示保存词库
退出</source>
        <translation>Quit the program, offering to save the library
Exit</translation>
    </message>
    <message>
        <source>最近文件</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>打开这个词库
最近文件</source>
        <translation>Open this word library
Recent File</translation>
    </message>
    <message>
        <source>剪切单词(&amp;T)	Ctrl+X</source>
        <translation>Cu&amp;t Words	Ctrl+X</translation>
    </message>
    <message>
        <source>剪切被选单词并将其置于剪贴板上
剪切单词</source>
        <translation>Cut the selected words and put them on the clipboard
Cut Words</translation>
    </message>
    <message>
        <source>复制单词(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy Words	Ctrl+C</translation>
    </message>
    <message>
        <source>复制被选单词并将其置于剪贴板上
复制单词</source>
        <translation>Copy the selected words to the clipboard
Copy Words</translation>
    </message>
    <message>
        <source>粘贴单词(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste Words	Ctrl+V</translation>
    </message>
    <message>
        <source>插入剪贴板中的单词
粘贴单词</source>
        <translation>Insert the words on the clipboard
Paste Words</translation>
    </message>
    <message>
        <source>删除单词(&amp;D)	Ctrl+Del</source>
        <translation>&amp;Delete Words	Ctrl+Del</translation>
    </message>
    <message>
        <source>删除选中的单词
删除单词</source>
        <translation>Delete the selected words
Delete Words</translation>
    </message>
    <message>
        <source>添加新单词(&amp;A)	Ctrl+A</source>
        <translation>&amp;Add New Word	Ctrl+A</translation>
    </message>
    <message>
        <source>在词库末尾添加一个新单词
添加新单词</source>
        <translation>Add a new word at the end of the library
Add New Word</translation>
    </message>
    <message>
        <source>插入新单词(&amp;I)	Ctrl+I</source>
        <translation>&amp;Insert New Word	Ctrl+I</translation>
    </message>
    <message>
        <source>在当前单词后面插入一个新单词
插入新单词</source>
        <translation>Insert a new word after the current word
Insert New Word</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select A&amp;ll</translation>
    </message>
    <message>
        <source>选中词库中的全部单词
全选</source>
        <translation>Select every word in the library
Select All</translation>
    </message>
    <message>
        <source>查找文字	Ctrl+F</source>
        <translation>&amp;Find Text	Ctrl+F</translation>
    </message>
    <message>
        <source>在词库中查找和替换文字
查找文字</source>
        <translation>Find and replace text in the library
Find Text</translation>
    </message>
    <message>
        <source>查找单词</source>
        <translation>Find &amp;Word</translation>
    </message>
    <message>
        <source>按单词、音标、词义和课号查找
查找单词</source>
        <translation>Find entries by word, transcription, meaning and lesson
Find Word</translation>
    </message>
    <message>
        <source>查找下一个	F3</source>
        <translation>Find &amp;Next	F3</translation>
    </message>
    <message>
        <source>向下查找上次查找的文字
查找下一个</source>
        <translation>Find the last text searched for, going down
Find Next</translation>
    </message>
    <message>
        <source>查找上一个	Shift+F3</source>
        <translation>Find Pre&amp;vious	Shift+F3</translation>
    </message>
    <message>
        <source>向上查找上次查找的文字
查找上一个</source>
        <translation>Find the last text searched for, going up
Find Previous</translation>
    </message>
    <message>
        <source>词库信息</source>
        <translation>Library Inf&amp;o</translation>
    </message>
    <message>
        <source>查看或编辑词库信息
词库信息</source>
        <translation>View or edit the library information
Library Info</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
工具栏</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
状态栏</source>
        <translation>Show or hide the status bar
Status Bar</translation>
    </message>
    <message>
        <source>使用说明(&amp;U)...</source>
        <translation>&amp;Instructions...</translation>
    </message>
    <message>
        <source>阅读程序的使用说明
使用说明</source>
        <translation>Read the instructions for the program
Instructions</translation>
    </message>
    <message>
        <source>主页(&amp;H)</source>
        <translation>&amp;Home Page</translation>
    </message>
    <message>
        <source>访问 Lexicarium 的主页
主页</source>
        <translation>Visit the Lexicarium home page
Home Page</translation>
    </message>
    <message>
        <source>电子邮箱(&amp;M)</source>
        <translation>E-&amp;mail</translation>
    </message>
    <message>
        <source>给 Lexicarium 的作者写信
电子邮箱</source>
        <translation>Write to the makers of Lexicarium
E-mail</translation>
    </message>
    <message>
        <source>关于 Lexicarium(&amp;A)...</source>
        <translation>&amp;About Lexicarium...</translation>
    </message>
    <message>
        <source>显示程序的版本和版权信息
关于</source>
        <translation>Show the program’s version and copyright
About</translation>
    </message>
    <message>
        <source>输入单词快速查找
查找单词</source>
        <translation>Type a word to find it quickly
Find Word</translation>
    </message>
    <message>
        <source>转到</source>
        <translation>Go To</translation>
    </message>
    <message>
        <source>转到该单词处
转到</source>
        <translation>Go to this word
Go To</translation>
    </message>
    <message>
        <source>切换到下一个窗格
下一窗格</source>
        <translation>Switch to the next pane
Next Pane</translation>
    </message>
    <message>
        <source>切换到上一个窗格
上一窗格</source>
        <translation>Switch to the previous pane
Previous Pane</translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>撤销上一步对词库的更改
撤销</source>
        <translation>Undo the last change to the library
Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>重做刚才撤销的更改
重做</source>
        <translation>Redo the change just undone
Redo</translation>
    </message>
</context>
<context>
    <name>EntryClipboard</name>
    <message>
        <source>不完整，缺少单词的个数</source>
        <translation>is incomplete: the number of words is missing</translation>
    </message>
    <message>
        <source>给出的单词个数 %1 是负数</source>
        <translation>gives a negative number of words (%1)</translation>
    </message>
    <message>
        <source>给出的单词个数 %1 超过了数据中能容纳的个数</source>
        <translation>gives %1 words, more than the data can hold</translation>
    </message>
    <message>
        <source>在第 %1 个单词的%2处中断了</source>
        <translation>breaks off in word %1, in its %2</translation>
    </message>
    <message>
        <source>中第 %1 个单词的课号无法按原样保存到词库文件中</source>
        <translation>holds a lesson number in word %1 that a library file cannot store as it is</translation>
    </message>
    <message>
        <source>中第 %1 个单词的%2中有字符“$”，词库文件无法保存这个字符</source>
        <translation>holds the character “$” in the %2 of word %1, which a library file cannot store</translation>
    </message>
    <message>
        <source>第 %1 行单词的%2中有零字节（⟨00⟩），无法放到剪贴板上。剪贴板和词库都没有改变。</source>
        <translation>The %2 of the word in row %1 holds a zero byte (⟨00⟩) and cannot be put on the clipboard. The clipboard and the library are unchanged.</translation>
    </message>
    <message>
        <source>不能粘贴：剪贴板上的单词数据%1。词库没有改变。</source>
        <translation>Cannot paste: the word data on the clipboard %1. The library is unchanged.</translation>
    </message>
    <message>
        <source>不能粘贴：剪贴板上文字的%1。词库没有改变。</source>
        <translation>Cannot paste: in the text on the clipboard, %1. The library is unchanged.</translation>
    </message>
    <message>
        <source>不能粘贴：剪贴板上的单词无法保存到词库文件中。词库没有改变。</source>
        <translation>Cannot paste: the words on the clipboard cannot be stored in a library file. The library is unchanged.</translation>
    </message>
</context>
<context>
    <name>EntryLines</name>
    <message>
        <source>的%1中有字符“$”，词库文件无法保存这个字符</source>
        <translation>has the character “$” in its %1, which a library file cannot store</translation>
    </message>
    <message>
        <source>的%1中有 GBK 编码无法表示的字符 %2</source>
        <translation>has the character %2 in its %1, which GBK cannot represent</translation>
    </message>
    <message>
        <source>的音标中的字符 %1 没有对应的音标代码</source>
        <translation>has the character %1 in its transcription, which has no phonetic code</translation>
    </message>
    <message>
        <source>的课号“%1”不是 0 到 65535 之间的整数</source>
        <translation>has the lesson “%1”, which is not a whole number from 0 to 65535</translation>
    </message>
    <message>
        <source>的课号 %1 无法按原样保存到词库文件中</source>
        <translation>has lesson %1, which a library file cannot store as it is</translation>
    </message>
    <message>
        <source>有 %1 列，最多只能有 %2 列（单词、音标、词义、课号）</source>
        <translation>has %1 columns; at most %2 are allowed (word, transcription, meaning, lesson)</translation>
    </message>
    <message>
        <source>没有单词</source>
        <translation>has no word</translation>
    </message>
    <message>
        <source>第 %1 行%2</source>
        <translation>line %1 %2</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>音标中的字符“%1”没有对应的音标代码。</source>
        <translation>The character “%1” in the transcription has no phonetic code.</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Lexicarium 文件 (*.bwl)</source>
        <translation>Lexicarium files (*.bwl)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
</context>
<context>
    <name>FindController</name>
    <message>
        <source>替换的内容中不能含有字符“$”，词库文件无法保存这个字符。原来的单词没有改变。</source>
        <translation>The replacement cannot contain the character “$”, which a library file cannot store. The word was left as it was.</translation>
    </message>
    <message>
        <source>课号 %1 无法按原样保存到词库文件中，请换一个课号。原来的单词没有改变。</source>
        <translation>Lesson %1 cannot be stored in a library file as it is; please choose another lesson number. The word was left as it was.</translation>
    </message>
    <message>
        <source>已搜索到词库末尾处！</source>
        <translation>Reached the end of the library; continuing from the beginning.</translation>
    </message>
    <message>
        <source>已搜索到词库起始处！</source>
        <translation>Reached the beginning of the library; continuing from the end.</translation>
    </message>
    <message>
        <source>已搜索到词库结尾！</source>
        <translation>Reached the end of the library.</translation>
    </message>
    <message>
        <source>已搜索到词库开头！</source>
        <translation>Reached the beginning of the library.</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>字体</source>
        <translation>Fonts</translation>
    </message>
</context>
<context>
    <name>FontPreview</name>
    <message>
        <source>页眉</source>
        <translation>Header</translation>
    </message>
    <message>
        <source>页脚</source>
        <translation>Footer</translation>
    </message>
    <message>
        <source>字体预览</source>
        <translation>Font preview</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>单词表</source>
        <translation>Word list</translation>
    </message>
</context>
<context>
    <name>GridPainter</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>音标</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>课号</source>
        <translation>Lesson</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>:/Lexicarium.txt</source>
        <translation>:/Lexicarium_en.txt</translation>
    </message>
    <message>
        <source>Lexicarium 使用说明</source>
        <translation>Lexicarium Instructions</translation>
    </message>
</context>
<context>
    <name>ImportReportDlg</name>
    <message>
        <source>导入报告</source>
        <translation>Import Report</translation>
    </message>
    <message>
        <source>复制报告</source>
        <translation>Copy Report</translation>
    </message>
</context>
<context>
    <name>ImportReportTexts</name>
    <message>
        <source>读作 %1，%2；%3</source>
        <translation>read as %1, %2: %3</translation>
    </message>
    <message>
        <source>读作 %1，%2</source>
        <translation>read as %1, %2</translation>
    </message>
    <message>
        <source>单词表</source>
        <translation>word list</translation>
    </message>
    <message>
        <source>各列：%1</source>
        <translation>columns %1</translation>
    </message>
    <message>
        <source>没有列名行，各列：%1</source>
        <translation>no header, columns %1</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>word</translation>
    </message>
    <message>
        <source>音标</source>
        <translation>phonetic</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>课号</source>
        <translation>lesson</translation>
    </message>
    <message>
        <source>（略去）</source>
        <translation>(left out)</translation>
    </message>
    <message>
        <source>第 %1 列 &quot;%2&quot; 不属于单词的任何部分，已略去</source>
        <translation>column %1 &quot;%2&quot; is not a part of an entry and was left out</translation>
    </message>
    <message>
        <source>已导入 1 个单词</source>
        <translation>1 entry imported</translation>
    </message>
    <message>
        <source>已导入 %1 个单词</source>
        <translation>%1 entries imported</translation>
    </message>
    <message>
        <source>已导入 %1 个单词，略过 %2 行</source>
        <translation>%1 entries imported, %2 rows left out</translation>
    </message>
    <message>
        <source>……另外还略过 %1 行</source>
        <translation>... and %1 more rows left out</translation>
    </message>
    <message>
        <source>%1 个 GBK 中没有的字符写成了“?”</source>
        <translation>%1 characters without a GBK form written as &quot;?&quot;</translation>
    </message>
    <message>
        <source>音标已改为规范写法：%1</source>
        <translation>transcriptions normalised: %1</translation>
    </message>
    <message>
        <source>%1（%2 个单词）</source>
        <translation>%1 in %2 entries</translation>
    </message>
    <message>
        <source>单词：%1</source>
        <translation>word: %1</translation>
    </message>
    <message>
        <source>音标：%1</source>
        <translation>phonetic: %1</translation>
    </message>
    <message>
        <source>词义：%1</source>
        <translation>meaning: %1</translation>
    </message>
    <message>
        <source>课号：%1</source>
        <translation>lesson: %1</translation>
    </message>
    <message>
        <source>是空的</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>不是有效的 UTF-8 文本</source>
        <translation>not valid UTF-8</translation>
    </message>
    <message>
        <source>这段文字无法用 GBK 保存</source>
        <translation>the text cannot be stored in GBK</translation>
    </message>
    <message>
        <source>%1（字节顺序标记）无法用 GBK 保存</source>
        <translation>%1 (byte order mark) cannot be stored in GBK</translation>
    </message>
    <message>
        <source>%1（零宽空格）无法用 GBK 保存</source>
        <translation>%1 (zero width space) cannot be stored in GBK</translation>
    </message>
    <message>
        <source>%1（不换行空格）无法用 GBK 保存</source>
        <translation>%1 (no-break space) cannot be stored in GBK</translation>
    </message>
    <message>
        <source>%1 无法用 GBK 保存</source>
        <translation>%1 cannot be stored in GBK</translation>
    </message>
    <message>
        <source>%1 无法保存到词库文件中</source>
        <translation>%1 cannot be stored in a library file</translation>
    </message>
    <message>
        <source>大写的 &quot;%1&quot; 是音标字体中 %2 的代码，不是音标符号</source>
        <translation>capital &quot;%1&quot; is the phonetic font&apos;s code for %2, not a phonetic symbol</translation>
    </message>
    <message>
        <source>%1 不是 0 到 65535 之间的数</source>
        <translation>%1 is not a number from 0 to 65535</translation>
    </message>
    <message>
        <source>有 %1 个字段，最多应有 %2 个</source>
        <translation>%1 fields, expected at most %2</translation>
    </message>
    <message>
        <source>文件看来是 UTF-16 编码的；请把它另存为 UTF-8</source>
        <translation>the file looks like UTF-16; save it as UTF-8</translation>
    </message>
    <message>
        <source>不以引号开头的字段中有引号</source>
        <translation>quote in a field that does not start with a quote</translation>
    </message>
    <message>
        <source>引号外有一个不在换行符之前的回车符</source>
        <translation>carriage return outside quotes and not before a line feed</translation>
    </message>
    <message>
        <source>带引号的字段没有结束的引号</source>
        <translation>quoted field has no closing quote</translation>
    </message>
    <message>
        <source>字段结束的引号之后还有文字</source>
        <translation>text after the closing quote of a field</translation>
    </message>
    <message>
        <source>请把文件另存为 UTF-8，或选择文件保存时所用的编码</source>
        <translation>save the file as UTF-8, or choose the encoding it was saved in</translation>
    </message>
    <message>
        <source>这些字节不是 %1 文本；请选择文件保存时所用的编码</source>
        <translation>these bytes are not %1 text; choose the encoding the file was saved in</translation>
    </message>
    <message>
        <source>音标列写的是音标符号时，请在“音标列”中选“音标符号”</source>
        <translation>for transcriptions in phonetic symbols import them as IPA</translation>
    </message>
    <message>
        <source>请使用本程序显示的音标符号，或在“音标列”中选“音标字体代码”</source>
        <translation>use the symbols the program shows, or import the transcriptions as codes</translation>
    </message>
    <message>
        <source>这个字符在 GBK 中没有；请改掉它，或选择把这样的字符写成“?”</source>
        <translation>this character has no GBK form; change it, or let such characters become &quot;?&quot;</translation>
    </message>
    <message>
        <source>请换一种写法，例如“美元”</source>
        <translation>write it otherwise, e.g. &quot;US dollar&quot;</translation>
    </message>
    <message>
        <source>请写出要用的音标符号，或在“音标列”中选“音标字体代码”</source>
        <translation>write the symbol meant, or import the transcriptions as codes</translation>
    </message>
    <message>
        <source>请换一个课号</source>
        <translation>choose another number</translation>
    </message>
    <message>
        <source>含有分隔符的字段请用引号括起来</source>
        <translation>quote fields that hold the separator</translation>
    </message>
    <message>
        <source>每个单词都要有单词本身</source>
        <translation>every entry needs a word</translation>
    </message>
</context>
<context>
    <name>LibraryPrinting</name>
    <message>
        <source>无法打印到“%1”。</source>
        <translation>Cannot print to “%1”.</translation>
    </message>
    <message>
        <source>无法打印到“%1”：%2</source>
        <translation>Cannot print to “%1”: %2</translation>
    </message>
    <message>
        <source>原有的文件保持不变。</source>
        <translation> The existing file was left as it was.</translation>
    </message>
    <message>
        <source>%1 至 %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>第 %1 课没有单词，没有打印。</source>
        <translation>Lesson %1 has no words; nothing was printed.</translation>
    </message>
</context>
<context>
    <name>LibraryTreeModel</name>
    <message>
        <source>其余</source>
        <translation>Others</translation>
    </message>
</context>
<context>
    <name>Maker</name>
    <message>
        <source>(C) 2026 Lexicarium 开发组</source>
        <translation>(C) 2026 the Lexicarium developers</translation>
    </message>
</context>
<context>
    <name>ModelTexts</name>
    <message>
        <source>文件或文件夹不存在。</source>
        <translation>The file or folder does not exist.</translation>
    </message>
    <message>
        <source>拒绝访问。</source>
        <translation>Access denied.</translation>
    </message>
    <message>
        <source>磁盘空间不足。</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>超出磁盘配额。</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>文件系统是只读的。</source>
        <translation>The file system is read-only.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>路径中的某一部分不是文件夹。</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>文件太大。</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>文件名太长。</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>读写设备时出错。</source>
        <translation>An input/output error occurred on the device.</translation>
    </message>
    <message>
        <source>系统错误：%1。</source>
        <translation>System error: %1.</translation>
    </message>
    <message>
        <source>访问文件“%1”时出错：%2</source>
        <translation>Error accessing the file “%1”: %2</translation>
    </message>
    <message>
        <source>无法打开“%1”：它不是一个普通文件（可能是文件夹、设备或管道），不能当作词库打开。</source>
        <translation>Cannot open “%1”: it is not a regular file (perhaps a folder, a device or a pipe) and cannot be opened as a library.</translation>
    </message>
    <message>
        <source>文件长度有错！</source>
        <translation>The file length is wrong.</translation>
    </message>
    <message>
        <source>词库文件头中记录的数据长度有错，已按文件的实际长度读出全部 %1 个单词。请检查后再保存。</source>
        <translation>The library header gives a wrong data length; all %1 words were read using the file’s real length. Please check them before saving.</translation>
    </message>
    <message>
        <source>词库文件头中记录的单词数有错，已按单词数据本身解开，读出 %1 个单词。请检查后再保存。</source>
        <translation>The library header gives a wrong word count; the word data was decoded on its own and %1 words were read. Please check them before saving.</translation>
    </message>
    <message>
        <source>词库文件已损坏：单词数据不完整，只读出了 %1 个单词。保存到这个文件时会先询问，并把原文件留作备份。</source>
        <translation>The library file is damaged: the word data is incomplete and only %1 words were read. Saving to this file will ask first and keep the original as a backup.</translation>
    </message>
    <message>
        <source>文件类型不匹配！</source>
        <translation>The file is not a word library.</translation>
    </message>
    <message>
        <source>文件版本号不匹配！</source>
        <translation>The file’s version does not match.</translation>
    </message>
    <message>
        <source>词库的内容无法按原样写入文件，文件没有保存。</source>
        <translation>The library’s contents cannot be written to the file as they are; the file was not saved.</translation>
    </message>
    <message>
        <source>词库太大，无法保存。</source>
        <translation>The library is too large to save.</translation>
    </message>
    <message>
        <source>第 %1 个单词的%2 %3 无法按原样保存到词库文件中，请换一个课号。文件没有保存。</source>
        <translation>The %2 %3 of word %1 cannot be stored in a library file as it is; please choose another lesson number. The file was not saved.</translation>
    </message>
    <message>
        <source>第 %1 个单词的%2含有字符“$”，词库文件无法保存这个字符，请删去它。文件没有保存。</source>
        <translation>The %2 of word %1 contains the character “$”, which a library file cannot store; please remove it. The file was not saved.</translation>
    </message>
    <message>
        <source>“%1”打开时有错，可能没有读出全部单词。要用现在的内容替换它吗？原文件会先另存为备份。</source>
        <translation>“%1” had errors when it was opened, and not every word may have been read. Replace it with the current contents? The original file will be kept as a backup first.</translation>
    </message>
    <message>
        <source>%1 无法为原文件建立备份，文件没有保存。</source>
        <translation>%1 The original file could not be backed up; the file was not saved.</translation>
    </message>
    <message>
        <source>原文件已另存为“%1”。</source>
        <translation>The original file was kept as “%1”.</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>word</translation>
    </message>
    <message>
        <source>音标</source>
        <translation>transcription</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>meaning</translation>
    </message>
    <message>
        <source>课号</source>
        <translation>lesson number</translation>
    </message>
    <message>
        <source>删除 %1 个单词</source>
        <translation>Delete Words (%1)</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>全部替换</source>
        <translation>Replace All</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>添加新单词</source>
        <translation>Add New Word</translation>
    </message>
    <message>
        <source>插入新单词</source>
        <translation>Insert New Word</translation>
    </message>
    <message>
        <source>词库信息</source>
        <translation>Library Info</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>保存时移除空单词</source>
        <translation>Remove Empty Words on Save</translation>
    </message>
</context>
<context>
    <name>PaperMargins</name>
    <message>
        <source>%1 毫米</source>
        <translation>%1 mm</translation>
    </message>
</context>
<context>
    <name>PaperPreview</name>
    <message>
        <source>页边距和行距预览</source>
        <translation>Margins and line spacing preview</translation>
    </message>
</context>
<context>
    <name>PdfTarget</name>
    <message>
        <source>它是一串首尾相连的符号链接。</source>
        <translation>It is a loop of symbolic links.</translation>
    </message>
    <message>
        <source>这是一个文件夹，不是文件。</source>
        <translation>This is a folder, not a file.</translation>
    </message>
    <message>
        <source>这正是要打印的词库文件，请另选一个文件保存 PDF。</source>
        <translation>This is the library being printed; please choose another file for the PDF.</translation>
    </message>
    <message>
        <source>这个文件已经存在，而且不是 PDF 文件。</source>
        <translation>This file already exists and is not a PDF file.</translation>
    </message>
</context>
<context>
    <name>PreviewZoom</name>
    <message>
        <source>适合宽度</source>
        <translation>Fit Width</translation>
    </message>
    <message>
        <source>适合页面</source>
        <translation>Fit Page</translation>
    </message>
</context>
<context>
    <name>PrintController</name>
    <message>
        <source>《翰墨星舟》已把选定单词载入了《vador》中，请使用《vador》浏览、编辑、打印词库。</source>
        <translation>The selected words have been loaded into vador; use vador to browse, edit and print the library.</translation>
    </message>
</context>
<context>
    <name>PrintDialogs</name>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>打印设置</source>
        <translation>Print Setup</translation>
    </message>
</context>
<context>
    <name>PrintJobOptionsWidget</name>
    <message>
        <source>课号与默写</source>
        <translation>Lessons and Dictation</translation>
    </message>
    <message>
        <source>课号</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>单词</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>音标</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>打乱顺序</source>
        <translation>Shuffle</translation>
    </message>
    <message>
        <source>同一个数打出同样的顺序：不留空再打印一次，就是答案</source>
        <translation>The same number prints the same order: print again without blanks for the answer key</translation>
    </message>
    <message>
        <source>至</source>
        <translation>to</translation>
    </message>
    <message>
        <source>默写，留空：</source>
        <translation>Dictation, leave blank:</translation>
    </message>
</context>
<context>
    <name>PrintLayoutChoice</name>
    <message>
        <source>版式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>列表</source>
        <translation>List</translation>
    </message>
    <message>
        <source>表格</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>表格线</source>
        <translation>Rules between rows</translation>
    </message>
</context>
<context>
    <name>PrintPreviewDialog</name>
    <message>
        <source>打印预览</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>打印(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>首页(&amp;F)</source>
        <translation>&amp;First Page</translation>
    </message>
    <message>
        <source>上一页(&amp;V)</source>
        <translation>Pre&amp;vious Page</translation>
    </message>
    <message>
        <source>下一页(&amp;N)</source>
        <translation>&amp;Next Page</translation>
    </message>
    <message>
        <source>末页(&amp;L)</source>
        <translation>&amp;Last Page</translation>
    </message>
    <message>
        <source>放大(&amp;I)</source>
        <translation>Zoom &amp;In</translation>
    </message>
    <message>
        <source>缩小(&amp;O)</source>
        <translation>Zoom &amp;Out</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>第 %1 页</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>所选课号没有单词</source>
        <translation>No words in the chosen lessons</translation>
    </message>
</context>
<context>
    <name>ReplaceAllRequest</name>
    <message>
        <source>已替换 %1 处。</source>
        <translation>Replacements made: %1.</translation>
    </message>
    <message>
        <source>第 %1 个单词的%2</source>
        <translation>the %2 of word %1</translation>
    </message>
    <message>
        <source>没有替换任何内容。</source>
        <translation> Nothing was replaced.</translation>
    </message>
    <message>
        <source>替换内容“%1”中有词库文件无法保存的字符，不能放入%2中。</source>
        <translation>The replacement “%1” has characters a library file cannot store and cannot go into %2.</translation>
    </message>
    <message>
        <source>替换内容“%1”中有字符没有对应的音标代码，不能放入%2中。</source>
        <translation>The replacement “%1” has characters without a phonetic code and cannot go into %2.</translation>
    </message>
    <message>
        <source>替换后%1中会含有字符“$”，词库文件无法保存这个字符。</source>
        <translation>After the replacement %1 would contain the character “$”, which a library file cannot store.</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>没有找到可以写邮件的程序。请用您的邮箱给这个地址写信：

%1</source>
        <translation>No program for writing e-mail was found. Please write to this address from your e-mail:

%1</translation>
    </message>
    <message>
        <source>没有找到可以打开这个地址的程序。请复制这个地址，在浏览器中打开：

%1</source>
        <translation>No program to open this address was found. Please copy the address and open it in a web browser:

%1</translation>
    </message>
</context>
<context>
    <name>StatusPanes</name>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>行 %1,列 %2</source>
        <translation>Row %1, column %2</translation>
    </message>
    <message>
        <source>选中 %1</source>
        <translation>Selected %1</translation>
    </message>
    <message>
        <source>总数 %1</source>
        <translation>Total %1</translation>
    </message>
</context>
<context>
    <name>TemplateFieldButton</name>
    <message>
        <source>插入字段 ▾</source>
        <translation>Insert Field ▾</translation>
    </message>
    <message>
        <source>在光标处插入页眉页脚字段</source>
        <translation>Insert a header or footer field at the cursor</translation>
    </message>
    <message>
        <source>词库类别</source>
        <translation>Library category</translation>
    </message>
    <message>
        <source>词库名称</source>
        <translation>Library name</translation>
    </message>
    <message>
        <source>单词总数</source>
        <translation>Number of words</translation>
    </message>
    <message>
        <source>软件说明“大型单词学习及记忆软件”</source>
        <translation>Program description (a fixed text)</translation>
    </message>
    <message>
        <source>软件名称“《翰墨星舟》”</source>
        <translation>Program name (a fixed text)</translation>
    </message>
    <message>
        <source>版权声明</source>
        <translation>Copyright notice</translation>
    </message>
    <message>
        <source>打印日期（年-月-日）</source>
        <translation>Date printed (year-month-day)</translation>
    </message>
    <message>
        <source>打印时间（时:分）</source>
        <translation>Time printed (hour:minute)</translation>
    </message>
    <message>
        <source>网址</source>
        <translation>Web site</translation>
    </message>
    <message>
        <source>电子邮件</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>TextFinder</name>
    <message>
        <source>已搜索到词库末尾处！</source>
        <translation>Reached the end of the library; continuing from the beginning.</translation>
    </message>
    <message>
        <source>已搜索到词库起始处！</source>
        <translation>Reached the beginning of the library; continuing from the end.</translation>
    </message>
    <message>
        <source>已搜索到词库结尾！</source>
        <translation>Reached the end of the library.</translation>
    </message>
    <message>
        <source>已搜索到词库开头！</source>
        <translation>Reached the beginning of the library.</translation>
    </message>
    <message>
        <source>找不到文字“%1”！</source>
        <translation>The text “%1” was not found.</translation>
    </message>
</context>
<context>
    <name>UndoCommands</name>
    <message>
        <source>键入</source>
        <translation>Typing</translation>
    </message>
    <message>
        <source>撤销%1(&amp;U)</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>重做%1(&amp;R)</source>
        <translation>&amp;Redo %1</translation>
    </message>
</context>
<context>
    <name>ValidationTexts</name>
    <message>
        <source>请输入一个整数。</source>
        <translation>Please enter a whole number.</translation>
    </message>
    <message>
        <source>请输入一个介于 %1 和 %2 之间的整数。</source>
        <translation>Please enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1最多只能有 %2 个字节（一个汉字占两个字节）。</source>
        <translation>%1 can be at most %2 bytes long (a Chinese character takes two bytes).</translation>
    </message>
    <message>
        <source>%1中有 GBK 编码无法表示的字符，不能保存到词库中。</source>
        <translation>%1 contains characters that GBK cannot represent, so it cannot be stored in the library.</translation>
    </message>
    <message>
        <source>%1中有 GBK 编码无法表示的字符，请改用其他字符。</source>
        <translation>%1 contains characters that GBK cannot represent; please use other characters.</translation>
    </message>
</context>
<context>
    <name>WordListCommands</name>
    <message>
        <source>单词表 (*.csv *.tsv *.txt);;所有文件 (*)</source>
        <translation>Word lists (*.csv *.tsv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>导入单词</source>
        <translation>Import Words</translation>
    </message>
    <message>
        <source>导出单词</source>
        <translation>Export Words</translation>
    </message>
    <message>
        <source>不能打开“%1”：%2</source>
        <translation>Cannot open “%1”: %2</translation>
    </message>
    <message>
        <source>导入的单词将插入在第 %1 个单词之后。</source>
        <translation>The imported words will be inserted after word %1.</translation>
    </message>
    <message>
        <source>导入的单词将添加在词库末尾。</source>
        <translation>The imported words will be added at the end of the library.</translation>
    </message>
    <message>
        <source>文件中的一行太长</source>
        <translation>a line in the file is too long</translation>
    </message>
    <message>
        <source>不能导入“%1”：%2
词库没有改变。</source>
        <translation>Cannot import “%1”: %2
The library is unchanged.</translation>
    </message>
    <message>
        <source>“%1”中没有可以导入的单词，词库没有改变。

%2</source>
        <translation>“%1” holds no words to import; the library is unchanged.

%2</translation>
    </message>
    <message>
        <source>导入的单词无法保存到词库文件中，词库没有改变。</source>
        <translation>The imported words cannot be stored in a library file; the library is unchanged.</translation>
    </message>
    <message>
        <source>已导入 %1 个单词</source>
        <translation>Words imported: %1</translation>
    </message>
    <message>
        <source>，略过 %1 行（原因见下）</source>
        <translation>; rows left out: %1 (see below for why)</translation>
    </message>
    <message>
        <source>。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>TSV 文件 (*.tsv *.txt)</source>
        <translation>TSV files (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>不能写入“%1”：%2</source>
        <translation>Cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>已导出 %1 个单词；其中 %2 处文字含有不是 GBK 的字节，写成了 U+FFFD。</source>
        <translation>Words exported: %1. Texts with bytes that are not GBK, written as U+FFFD: %2.</translation>
    </message>
</context>
<context>
    <name>WordListExportDlg</name>
    <message>
        <source>选中的单词（%1 个）</source>
        <translation>Selected words (%1)</translation>
    </message>
    <message>
        <source>UTF-8 带 BOM（供电子表格程序打开）</source>
        <translation>UTF-8 with BOM (for spreadsheet programs)</translation>
    </message>
    <message>
        <source>导出单词</source>
        <translation>Export Words</translation>
    </message>
    <message>
        <source>全部单词</source>
        <translation>All words</translation>
    </message>
    <message>
        <source>CSV（逗号分隔）</source>
        <translation>CSV (comma-separated)</translation>
    </message>
    <message>
        <source>TSV（制表符分隔）</source>
        <translation>TSV (tab-separated)</translation>
    </message>
    <message>
        <source>音标符号（ˈwelkəm）</source>
        <translation>Phonetic symbols (ˈwelkəm)</translation>
    </message>
    <message>
        <source>音标字体代码（5welkEm）</source>
        <translation>Phonetic font codes (5welkEm)</translation>
    </message>
    <message>
        <source>导出：</source>
        <translation>Export:</translation>
    </message>
    <message>
        <source>格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>音标：</source>
        <translation>Transcriptions:</translation>
    </message>
</context>
<context>
    <name>WordListImportDlg</name>
    <message>
        <source>单词</source>
        <translation>Word</translation>
    </message>
    <message>
        <source>音标</source>
        <translation>Transcription</translation>
    </message>
    <message>
        <source>词义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>课号</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>（不导入）</source>
        <translation>(do not import)</translation>
    </message>
    <message>
        <source>单词表</source>
        <translation>Word list</translation>
    </message>
    <message>
        <source>第一行是列名</source>
        <translation>The first row holds column names</translation>
    </message>
    <message>
        <source>GBK 中没有的字符写成“?”（否则略过该行）</source>
        <translation>Write characters not in GBK as “?” (otherwise leave the row out)</translation>
    </message>
    <message>
        <source>导入单词 - %1</source>
        <translation>Import Words - %1</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>CSV（逗号分隔）</source>
        <translation>CSV (comma-separated)</translation>
    </message>
    <message>
        <source>TSV（制表符分隔）</source>
        <translation>TSV (tab-separated)</translation>
    </message>
    <message>
        <source>单词表（每行一个单词）</source>
        <translation>Word list (one word a line)</translation>
    </message>
    <message>
        <source>音标字体代码（5welkEm）</source>
        <translation>Phonetic font codes (5welkEm)</translation>
    </message>
    <message>
        <source>音标符号（ˈwelkəm）</source>
        <translation>Phonetic symbols (ˈwelkəm)</translation>
    </message>
    <message>
        <source>编码：</source>
        <translation>Encoding:</translation>
    </message>
    <message>
        <source>格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>音标列：</source>
        <translation>Transcriptions:</translation>
    </message>
    <message>
        <source>前 %1 行预览（每列上方可选该列的内容）：</source>
        <translation>Preview of the first %1 rows (choose each column’s content above it):</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>无列名</source>
        <translation>no column names</translation>
    </message>
    <message>
        <source>有列名</source>
        <translation>with column names</translation>
    </message>
    <message>
        <source>读作：%1，%2，%3</source>
        <translation>Read as: %1, %2, %3</translation>
    </message>
    <message>
        <source>第 %1 列</source>
        <translation>Column %1</translation>
    </message>
</context>
</TS>
