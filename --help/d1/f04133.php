<?php
$x = 'kilo juliet golf hotel gamma';
$x .= 'beta gamma beta';
$x .= 'juliet hotel hotel alpha foxtrot india juliet beta kilo gamma hotel echo';
$x .= 'delta delta hotel juliet golf juliet';
$x .= 'delta delta gamma kilo alpha kilo golf kilo';
$x .= 'echo india delta gamma foxtrot echo foxtrot juliet';
$x .= 'foxtrot alpha gamma alpha gamma echo alpha echo';
$x .= 'juliet india lima';
$x .= 'juliet lima lima gamma beta kilo foxtrot beta golf lima';
$x .= 'alpha golf beta hotel';
$x .= 'gamma hotel hotel hotel';
$x .= 'lima echo hotel alpha echo golf alpha echo juliet hotel';
$x .= 'kilo foxtrot juliet lima alpha golf india golf hotel';
$x .= 'kilo beta delta india lima kilo';
echo strlen($x);
