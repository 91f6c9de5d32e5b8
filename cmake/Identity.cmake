# Who Lunova is, beside its version: its web pages, who holds the copyright,
# the licence and the desktop id. The program (app/Identity.h.in), the
# manual page, the metainfo and the Debian package take them from here.

# The home page, and the support page to which problems are reported: the
# metainfo, the package, the manual page and --help point there.
set(LUNOVA_HOME_PAGE "https://${LUNOVA_OFFICIAL_HOST}/")
set(LUNOVA_SUPPORT_PAGE "https://${LUNOVA_SUPPORT_HOST}/")

# Who holds the copyright, and the licence: --version, the manual page, the
# metainfo and the package's copyright file take them from here. The licence
# has its SPDX identifier (the metainfo's), the short name that the copyright
# file and --version give, and its terms, a line an item.
set(LUNOVA_AUTHORS "The Lunova developers")
set(LUNOVA_COPYRIGHT_YEAR 2026)
set(LUNOVA_LICENSE_SPDX LicenseRef-proprietary)
set(LUNOVA_LICENSE_NAME proprietary)
set(LUNOVA_LICENSE_TERMS "All rights reserved.")
# The metainfo's own licence, which lets software centres copy it.
set(LUNOVA_METAINFO_LICENSE FSFAP)
set(LUNOVA_METAINFO_LICENSE_TERMS
  "Copying and distribution of this file, with or without modification, are"
  "permitted in any medium without royalty provided the copyright notice and"
  "this notice are preserved. This file is offered as-is, without any warranty.")

# The desktop id: the names of the desktop entry, the metainfo and the icon,
# and the AppStream component's id. Lower case, as AppStream asks.
set(LUNOVA_APP_ID io.github.lunova.lunova)
