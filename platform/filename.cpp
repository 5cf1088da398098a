#include "platform/filename.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

std::string CurrentFolder()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE || buffer.size() > (1u << 20))
            return "/";
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

// The one entry of folder that shows as shown, or empty when none or several do.
std::string EntryShownAs(const std::string &folder, const QString &shown)
{
    std::unique_ptr<DIR, int (*)(DIR *)> dir(
        ::opendir(folder.empty() ? "/" : folder.c_str()), &::closedir);
    if (!dir)
        return {};
    std::string found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (AfxShownFileName(name) == shown) {
            found = name;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

} // namespace

std::string AfxAbsolutePath(const std::string &path)
{
    if (path.empty())
        return {};
    const std::string full = path.front() == '/' ? path : CurrentFolder() + '/' + path;
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start <= full.size()) {
        std::string::size_type end = full.find('/', start);
        if (end == std::string::npos)
            end = full.size();
        const std::string part = full.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string result;
    for (const std::string &part : parts)
        result += '/' + part;
    return result.empty() ? std::string("/") : result;
}

std::string AfxFileTitle(const std::string &path)
{
    const std::string::size_type slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

QString AfxShownFileName(const std::string &path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string AfxFileNameFromShown(const QString &shown, const std::string &proposed)
{
    if (!proposed.empty() && shown == AfxShownFileName(AfxAbsolutePath(proposed)))
        return AfxAbsolutePath(proposed);
    if (!proposed.empty() && shown == AfxShownFileName(proposed))
        return proposed;
    const std::string direct = QFile::encodeName(shown).toStdString();
    if (!shown.contains(QChar::ReplacementCharacter) || ::access(direct.c_str(), F_OK) == 0)
        return direct;
    // Part by part: a part that shows with U+FFFD takes the bytes of the name in its folder
    // that shows alike; any other part is encoded as it stands.
    std::string result;
    const QStringList parts = shown.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            result += '/';
        std::string bytes;
        if (parts[i].contains(QChar::ReplacementCharacter))
            bytes = EntryShownAs(i == 0 ? std::string(".") : result, parts[i]);
        if (bytes.empty())
            bytes = QFile::encodeName(parts[i]).toStdString();
        result += bytes;
    }
    return result;
}
