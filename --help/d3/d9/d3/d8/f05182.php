<?php
$x = 'gamma alpha echo delta';
$x .= 'golf foxtrot kilo hotel gamma delta beta beta';
$x .= 'hotel lima hotel india delta echo echo foxtrot';
$x .= 'kilo golf echo alpha juliet lima delta beta golf lima echo';
$x .= 'india delta delta india hotel india juliet golf juliet hotel hotel';
$x .= 'alpha india juliet delta foxtrot alpha kilo hotel india hotel';
echo strlen($x);
