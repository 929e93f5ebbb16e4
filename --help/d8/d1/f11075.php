<?php
$x = 'kilo delta juliet kilo india foxtrot';
$x .= 'gamma alpha lima juliet golf lima';
$x .= 'gamma lima delta';
$x .= 'lima foxtrot delta india hotel gamma';
$x .= 'india delta echo echo';
$x .= 'gamma beta golf echo beta juliet delta lima hotel';
echo strlen($x);
