# The report-file reader on any bytes, with the engine and barcode classes it creates.
vortiq_fuzzer(reportfile_fuzz vortiq_reportfile vortiq_engine vortiq_barcode)
