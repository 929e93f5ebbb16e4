<?php
$x = 'india golf delta india kilo juliet gamma beta';
$x .= 'beta kilo hotel juliet foxtrot beta golf juliet delta';
$x .= 'gamma foxtrot alpha gamma golf kilo';
$x .= 'beta hotel beta golf india delta delta lima beta';
$x .= 'echo golf echo alpha alpha juliet foxtrot lima';
$x .= 'india foxtrot lima juliet echo beta kilo kilo gamma india';
$x .= 'india juliet alpha';
$x .= 'golf alpha foxtrot golf india lima gamma kilo juliet kilo hotel golf';
$x .= 'echo beta kilo gamma alpha india hotel delta';
$x .= 'india delta hotel golf golf juliet india';
$x .= 'juliet india echo lima juliet beta gamma lima delta foxtrot lima';
$x .= 'lima golf lima kilo';
$x .= 'beta delta alpha';
$x .= 'echo india hotel juliet beta india hotel';
$x .= 'juliet lima gamma kilo echo kilo foxtrot delta';
echo strlen($x);
