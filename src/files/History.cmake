# ini + recent files
