// Documents in files.

#include <optional>
#include <random>

#include "platform/host/xml_document.h"
#include "platform/os/file.h"
#include "platform/os/last_error.h"

namespace fs = std::filesystem;

namespace {

// Writes a new file beside the target and gives it the target's name once it is complete.
void ReplaceFile(const fs::path& target, std::optional<mode_t> mode, std::string_view content) {
    const fs::path temporary = target.parent_path() / (".saving-" + std::to_string(std::random_device()()));
    const File file(temporary, O_WRONLY | O_CREAT | O_EXCL, mode.value_or(0666));
    try {
        if (mode) file.SetMode(*mode);
        file.Write(content);
        file.Sync();
        fs::rename(temporary, target);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void SaveFile(const fs::path& path, std::string_view content) {
    if (!fs::exists(path)) return ReplaceFile(path, std::nullopt, content);

    // Opening it refuses a file that is write-protected, which renaming would not.
    const File existing(path, O_WRONLY);
    const mode_t mode = existing.Status().st_mode;
    if (S_ISREG(mode)) {
        ReplaceFile(fs::canonical(path), mode & 0777, content);
    } else {
        existing.Write(content);  // a pipe or a device must stay what it is
    }
}

std::string Explain(const fs::path& path, const std::system_error& failure) {
    return path.string() + ": " + failure.code().message();
}

}  // namespace

HRESULT LoadXmlFile(const fs::path& path, IXMLDOMDocument** document, XmlParseError* error) {
    if (error) *error = {};
    if (!document) return E_POINTER;
    *document = nullptr;
    return CatchOutOfMemory([&] {
        try {
            return ParseXml(File(path, O_RDONLY).ReadAll(), document, error);
        } catch (const std::system_error& failure) {
            if (error) error->message = Explain(path, failure);
            return failure.code() == std::errc::no_such_file_or_directory ? kXmlFileNotFound : kXmlReadFault;
        }
    });
}

HRESULT SaveXmlFile(IXMLDOMDocument* document, const fs::path& path) {
    std::string xml;
    if (const HRESULT status = WriteXml(document, xml); FAILED(status)) return status;
    return CatchOutOfMemory([&] {
        try {
            SaveFile(path, xml);
            return S_OK;
        } catch (const std::system_error& failure) {
            SetLastErrorText(Explain(path, failure));
            return kXmlWriteFault;
        }
    });
}
