# Read by CPack (CPACK_PROJECT_CONFIG_FILE) before it makes the Debian
# packages: every file in them, their members and the packages themselves
# carry one time, SOURCE_DATE_EPOCH, so that the same tree makes the same
# .deb files byte for byte whenever it is packed. It is the time of the
# tree's last commit, or, in a tree that is no git checkout (a tarball), the
# date of the last entry of resources/debian/changelog, as Debian's own
# packaging takes it; a SOURCE_DATE_EPOCH already in the environment stands.

if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch "")
  if(CPACK_QM_GIT)
    execute_process(COMMAND ${CPACK_QM_GIT} -C ${CPACK_QM_SOURCE_DIR} log -1 --format=%ct
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
    if(failed)
      set(epoch "")
    endif()
  endif()
  if(NOT epoch)
    execute_process(COMMAND ${CPACK_QM_DPKG_PARSECHANGELOG} -l ${CPACK_QM_SOURCE_DIR}/resources/debian/changelog
                            -S Timestamp
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endif()
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
