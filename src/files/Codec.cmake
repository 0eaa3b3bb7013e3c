# scenario codec
