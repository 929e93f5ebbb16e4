<?php
$x = 'hotel beta juliet beta india delta juliet kilo beta delta kilo gamma';
$x .= 'kilo gamma golf foxtrot foxtrot india kilo india gamma foxtrot echo kilo';
$x .= 'delta juliet foxtrot juliet delta';
$x .= 'echo hotel kilo lima hotel golf';
$x .= 'lima golf lima juliet golf kilo india delta delta alpha golf';
$x .= 'echo kilo kilo alpha hotel india foxtrot india echo delta hotel hotel';
$x .= 'beta delta india foxtrot hotel india alpha india beta';
$x .= 'golf delta beta hotel golf delta hotel lima alpha lima';
$x .= 'foxtrot hotel india gamma kilo gamma beta beta';
$x .= 'kilo beta india alpha lima echo delta';
$x .= 'juliet gamma hotel hotel kilo alpha lima golf hotel echo echo gamma';
$x .= 'delta lima hotel delta india foxtrot echo juliet';
$x .= 'golf india india echo kilo';
$x .= 'juliet delta juliet lima echo india echo lima delta hotel echo beta';
$x .= 'gamma lima gamma lima alpha';
echo strlen($x);
