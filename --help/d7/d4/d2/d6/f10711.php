<?php
$x = 'juliet golf kilo juliet delta echo echo';
$x .= 'alpha hotel gamma india juliet lima echo juliet hotel kilo delta';
$x .= 'gamma alpha echo gamma echo echo lima hotel foxtrot echo juliet';
$x .= 'delta echo golf gamma india juliet delta kilo lima';
$x .= 'echo gamma lima delta echo kilo echo lima india echo';
$x .= 'foxtrot golf gamma lima kilo';
$x .= 'kilo golf hotel kilo juliet';
$x .= 'golf gamma beta hotel alpha india echo golf gamma alpha foxtrot beta';
$x .= 'juliet echo foxtrot delta hotel juliet';
$x .= 'beta india foxtrot golf golf kilo delta echo lima hotel hotel beta';
$x .= 'lima foxtrot lima echo foxtrot';
$x .= 'golf india golf hotel kilo lima';
$x .= 'hotel gamma gamma foxtrot';
$x .= 'golf foxtrot kilo echo alpha gamma golf kilo juliet hotel';
echo strlen($x);
