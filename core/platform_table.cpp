/*
 * Holds the fixed table of platforms, built once on the first call to rows() and shared after
 * that. find() walks the table for an exact, case-sensitive name. Each row builds its template's
 * name from its stem and a file role, then its path under CodeBaseFolder.
 */
#include "platform_table.h"

namespace veltrane {

std::string PlatformRow::templateName(FileRole role) const
{
    return fileNameOf(templateStem, role);
}

std::string PlatformRow::templatePath(FileRole role) const
{
    return CodeBaseFolder + templateName(role);
}

const std::vector<PlatformRow> &PlatformTable::rows()
{
    static const std::vector<PlatformRow> table{
        {"PocketPC", "PPC", "SetInstalP", false},
        {"WinCE 2.11", "CE211", "SetInstalC", false},
        {"CE HPC Pro", "HPCPRO", "SetInstalH", true},
        {"PC 2000", "PC2000", "SetInstalP2", true},
    };
    return table;
}

const PlatformRow *PlatformTable::find(std::string_view name)
{
    for (const auto &row : rows()) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

} // namespace veltrane
