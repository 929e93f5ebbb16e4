<?php
$x = 'hotel hotel alpha gamma echo delta india foxtrot hotel kilo alpha';
$x .= 'golf india foxtrot echo';
$x .= 'hotel delta beta juliet hotel';
$x .= 'india lima beta juliet delta india india delta kilo foxtrot alpha';
$x .= 'kilo lima foxtrot';
$x .= 'juliet gamma beta hotel lima foxtrot';
$x .= 'delta delta lima delta';
$x .= 'gamma golf lima hotel juliet delta gamma alpha gamma gamma echo gamma';
echo strlen($x);
