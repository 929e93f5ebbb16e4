<?php
$x = 'foxtrot echo echo lima india beta golf hotel lima delta foxtrot gamma';
$x .= 'kilo alpha lima foxtrot kilo echo';
$x .= 'hotel foxtrot juliet';
$x .= 'beta lima foxtrot india delta';
$x .= 'hotel foxtrot hotel hotel';
$x .= 'kilo india gamma juliet lima echo';
$x .= 'echo foxtrot delta beta golf';
$x .= 'alpha foxtrot golf foxtrot kilo kilo kilo gamma golf india';
$x .= 'gamma lima juliet delta foxtrot hotel echo gamma hotel';
echo strlen($x);
