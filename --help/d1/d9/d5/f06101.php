<?php
$x = 'golf foxtrot lima alpha kilo lima';
$x .= 'golf delta beta beta golf echo';
$x .= 'india juliet hotel alpha kilo alpha golf';
$x .= 'hotel lima golf';
$x .= 'lima india juliet delta lima kilo lima gamma india echo golf delta';
$x .= 'kilo golf lima foxtrot';
$x .= 'foxtrot delta echo lima hotel hotel';
$x .= 'juliet gamma delta foxtrot';
$x .= 'juliet india gamma alpha hotel gamma alpha alpha beta gamma';
$x .= 'juliet golf lima';
$x .= 'india beta gamma juliet echo gamma kilo foxtrot hotel alpha echo juliet';
$x .= 'golf echo kilo juliet gamma india gamma';
$x .= 'beta delta juliet delta';
echo strlen($x);
