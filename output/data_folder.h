#pragma once

#include "data_locations.h"
#include "expected.h"
#include "failure.h"

#include <string>

namespace veltrane {

class DesktopSystem;

// Where the wizard keeps its data unless told otherwise: the data folder
// Orrisk on the work drive, with CodeBase and CodeResult in it, and the
// runtime folders under C:\Orrisk\ where there are drive letters, in the data
// folder where there are none. Or why the work drive stands for no folder.
// Made from the system's syntax alone, before it has data locations.
Expected<DataLocations, UserText> standardDataLocations(DesktopSystem &system);

// Everything in one folder of the user's choice, the runtime folders too.
DataLocations dataLocationsIn(const FilePath &folder, DesktopSystem &system);

// Makes sure there is a CodeBase folder (filled with the bundled template
// sets when it is missing) and, unless told otherwise, a CodeResult folder.
Expected<void, Failure> ensureDataFolders(const DataLocations &locations,
                                          bool makeResultFolder = true);

} // namespace veltrane
