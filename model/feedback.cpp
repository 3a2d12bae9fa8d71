/*
 * Turns errno values and paths into the messages the program shows, in Chinese, and supplies one
 * ModelFeedback that discards every message.
 */
#include "model/feedback.h"

#include <cerrno>
#include <cstring>

namespace {

class SilentFeedback : public ModelFeedback
{
public:
    void showMessage(const std::string &) override {}
};

std::string reasonText(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT: return "文件或文件夹不存在。";
    case EACCES:
    case EPERM: return "拒绝访问。";
    case ENOSPC: return "磁盘空间不足。";
    case EDQUOT: return "超出磁盘配额。";
    case EROFS: return "文件系统是只读的。";
    case EISDIR: return "这是一个文件夹，不是文件。";
    case ENOTDIR: return "路径中的某一部分不是文件夹。";
    case EFBIG: return "文件太大。";
    case ENAMETOOLONG: return "文件名太长。";
    case EIO: return "读写设备时出错。";
    // Any other value falls back to the C library's strerror text.
    default: return std::string("系统错误：") + std::strerror(errorNumber) + "。";
    }
}

} // namespace

ModelFeedback &silentFeedback()
{
    // One instance, made on first use and shared by every caller.
    static SilentFeedback feedback;
    return feedback;
}

std::string fileErrorMessage(const std::string &path, int errorNumber)
{
    return "访问文件“" + path + "”时出错：" + reasonText(errorNumber);
}

std::string notARegularFileMessage(const std::string &path)
{
    return "无法打开“" + path + "”：它不是一个普通文件（可能是文件夹、设备或管道），不能当作词库打开。";
}
