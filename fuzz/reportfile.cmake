# The report-file reader on any bytes: its own sources with the engine and barcode classes it
# creates, without the document window's widgets.
vortiq_fuzzer(reportfile_fuzz vortiq_engine vortiq_barcode vortiq_kernel_stream)
target_sources(reportfile_fuzz PRIVATE
  ${PROJECT_SOURCE_DIR}/src/document/ReportFileFormat.cpp
  ${PROJECT_SOURCE_DIR}/src/document/ReportFileContents.cpp
  ${PROJECT_SOURCE_DIR}/src/document/ReportFileText.cpp
  ${PROJECT_SOURCE_DIR}/src/document/FilterGrid.cpp)
