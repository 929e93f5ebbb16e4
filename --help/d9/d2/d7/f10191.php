<?php
$x = 'hotel india gamma golf beta beta alpha echo alpha hotel beta golf';
$x .= 'echo echo delta hotel foxtrot india golf juliet golf';
$x .= 'hotel golf alpha lima delta india alpha echo delta juliet hotel delta';
$x .= 'india alpha hotel gamma golf kilo golf echo juliet';
$x .= 'beta lima beta kilo alpha beta delta juliet echo';
$x .= 'alpha gamma lima gamma alpha delta echo lima';
$x .= 'hotel beta alpha gamma';
$x .= 'delta juliet gamma foxtrot gamma';
$x .= 'hotel india lima alpha delta foxtrot lima delta echo delta';
$x .= 'delta india india hotel beta kilo';
$x .= 'golf hotel beta golf lima kilo lima golf kilo';
$x .= 'alpha golf golf beta gamma juliet foxtrot gamma golf alpha';
$x .= 'golf foxtrot echo india beta';
$x .= 'foxtrot india golf echo lima alpha lima delta beta beta';
$x .= 'delta foxtrot golf foxtrot juliet beta alpha';
echo strlen($x);
