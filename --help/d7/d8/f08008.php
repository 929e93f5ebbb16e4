<?php
$x = 'delta echo echo juliet golf lima echo';
$x .= 'lima delta gamma beta foxtrot';
$x .= 'foxtrot gamma golf golf alpha juliet delta lima hotel hotel kilo gamma';
$x .= 'delta india hotel delta echo gamma';
$x .= 'juliet hotel alpha golf delta hotel';
$x .= 'alpha foxtrot india foxtrot india india echo alpha';
$x .= 'india delta india echo india';
$x .= 'delta echo alpha delta delta india';
$x .= 'hotel kilo golf delta juliet';
$x .= 'beta india gamma india gamma alpha lima foxtrot beta delta kilo';
$x .= 'echo gamma foxtrot echo lima lima';
$x .= 'alpha echo kilo india echo india juliet juliet hotel kilo lima kilo';
$x .= 'hotel lima kilo juliet delta kilo golf lima gamma alpha';
$x .= 'golf gamma hotel foxtrot hotel hotel delta';
$x .= 'golf alpha echo beta india delta delta kilo lima';
$x .= 'foxtrot delta echo hotel beta echo golf';
echo strlen($x);
