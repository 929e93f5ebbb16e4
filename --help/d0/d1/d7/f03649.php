<?php
$x = 'hotel delta beta hotel';
$x .= 'delta juliet delta india juliet delta delta foxtrot beta lima juliet india';
$x .= 'india foxtrot india kilo gamma delta alpha lima beta echo';
$x .= 'hotel delta juliet golf juliet';
$x .= 'lima juliet foxtrot kilo foxtrot india gamma lima';
$x .= 'echo delta india alpha beta';
$x .= 'juliet delta kilo delta';
$x .= 'beta hotel alpha echo';
$x .= 'juliet foxtrot hotel gamma juliet gamma hotel';
$x .= 'delta hotel alpha';
$x .= 'kilo delta hotel lima golf india gamma alpha beta';
$x .= 'golf golf echo kilo delta gamma india golf hotel lima beta delta';
$x .= 'gamma lima hotel india delta juliet';
$x .= 'lima foxtrot lima delta foxtrot beta golf india lima alpha india delta';
echo strlen($x);
