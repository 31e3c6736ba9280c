"""Builds the content pack."""
