<?php
$x = 'india delta foxtrot hotel hotel golf';
$x .= 'hotel delta alpha delta beta juliet foxtrot golf alpha foxtrot gamma';
$x .= 'echo lima echo lima foxtrot echo gamma beta';
$x .= 'lima hotel kilo alpha golf gamma';
$x .= 'delta kilo juliet beta kilo india gamma';
echo strlen($x);
